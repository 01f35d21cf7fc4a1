/*
 * Puts an alert on screen as a heap-built message box and reports the outcome through a callback.
 * Two signals can end it: a clicked button, and the dialog's finish, which follows a click as
 * well. Their handlers share one flag, so the completion runs once, with the button's index or -1.
 */
#include "Lumbra/MessageBoxAlertPresenter.h"

#include "Lumbra/DeclineAlert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace lumbra {

namespace {
// A message box without a cancel button ignores Escape and its window's close button;
// this one lets both dismiss it without choosing a button.
class DismissibleMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    // Goes past QMessageBox's own handler, which ignores the event when there is no escape button;
    // QDialog's rejects the box, so finished is emitted.
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};
} // namespace

void MessageBoxAlertPresenter::present(const DeclineAlert& alert, QWidget* window, std::function<void(int)> completion)
{
    QWidget* parent = window ? window->window() : QApplication::activeWindow();
    auto* box = new DismissibleMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Window modality needs a parent to block; without one the box blocks the whole application.
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    switch (alert.style()) {
    case DeclineAlert::Style::informational: box->setIcon(QMessageBox::Information); break;
    case DeclineAlert::Style::warning: box->setIcon(QMessageBox::Warning); break;
    case DeclineAlert::Style::critical: box->setIcon(QMessageBox::Critical); break;
    }
    box->setText(alert.messageText());
    box->setInformativeText(alert.informativeText());

    QList<QAbstractButton*> buttons;
    for (int i = 0; i < alert.buttonTitles().size(); ++i) {
        QString title = alert.buttonTitles().at(i);
        // A single & would mark a keyboard shortcut and vanish from the label: "Terms & Privacy"
        // is passed as "Terms && Privacy" and reads as written.
        title.replace(u'&', QStringLiteral("&&"));
        QPushButton* button = box->addButton(title, i == 0 ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
        if (i == 0) box->setDefaultButton(button);
        buttons.append(button);
    }

    // Shared because both handlers use these after present() has returned.
    auto answered = std::make_shared<bool>(false);
    auto done = std::make_shared<std::function<void(int)>>(std::move(completion));
    QObject::connect(box, &QMessageBox::buttonClicked, box, [buttons, answered, done](QAbstractButton* clicked) {
        if (*answered) return;
        *answered = true;
        // The list was filled in title order, so a position in it is the title's index.
        if (*done) (*done)(int(buttons.indexOf(clicked)));
    });
    QObject::connect(box, &QDialog::finished, box, [answered, done](int) {
        if (*answered) return;
        *answered = true;
        if (*done) (*done)(-1);
    });
    box->open();
}

} // namespace lumbra
