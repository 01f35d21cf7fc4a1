#pragma once
// An alert that asks again after the user declined: a message, an explanation
// and its buttons, first to last. The same object is shown each time; showing
// goes through the current AlertPresenter, so tests can answer it without a dialog.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace lumbra {

class DeclineAlert {
public:
    enum class Style { informational, warning, critical };

    DeclineAlert(QString messageText, QString informativeText, QStringList buttonTitles, Style style = Style::informational);

    const QString& messageText() const { return m_messageText; }
    const QString& informativeText() const { return m_informativeText; }
    const QStringList& buttonTitles() const { return m_buttonTitles; }
    Style style() const { return m_style; }

    // Shows the alert on the window (the active window when none is given) and
    // calls the completion with the chosen button's index, or -1 when it was
    // closed without one. Returns at once.
    void present(QWidget* window, std::function<void(int buttonIndex)> completion) const;

private:
    QString m_messageText;
    QString m_informativeText;
    QStringList m_buttonTitles;
    Style m_style;
};

} // namespace lumbra
