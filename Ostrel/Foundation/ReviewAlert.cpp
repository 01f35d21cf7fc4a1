/*
 * Builds the message box and wires its buttons, then returns it without showing it, so the caller
 * decides between a modal and a non-modal run.
 */
#include "Ostrel/Foundation/ReviewAlert.h"

#include "Ostrel/Foundation/Corvale.h"

#include <QPushButton>

namespace ostrel {

QMessageBox* reviewApp(std::function<void()> okButtonAction, QWidget* parent)
{
    auto* alert = new QMessageBox(parent);
    // The box deletes itself on close, so the caller must not keep the pointer beyond that.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setIcon(QMessageBox::NoIcon);
    alert->setTextFormat(Qt::PlainText);
    alert->setText(localized(QStringLiteral("review_question")));
    alert->setInformativeText(localized(QStringLiteral("review_hint")));
    // "&" in a label is a mnemonic in Qt: the texts are shown as they stand.
    auto label = [](const QString& key) { return localized(key).replace(u'&', QStringLiteral("&&")); };
    QPushButton* review = alert->addButton(label(QStringLiteral("action_review")), QMessageBox::AcceptRole);
    QPushButton* cancel = alert->addButton(label(QStringLiteral("action_cancel")), QMessageBox::RejectRole);
    review->setObjectName(QStringLiteral("reviewButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    alert->setDefaultButton(review);
    alert->setEscapeButton(cancel);
    // Comparing with the review button keeps Cancel and Escape, which share this signal, from
    // running the action; an empty action is skipped.
    QObject::connect(alert, &QMessageBox::buttonClicked, alert, [review, action = std::move(okButtonAction)](QAbstractButton* button) {
        if (button == review && action) action();
    });
    return alert;
}

} // namespace ostrel
