/*
 * Builds a message box from the given texts and style and hands it to the caller, who must delete
 * it if no parent was given.
 */
#include "Ostrel/Style/AlertBuilder.h"

#include "Ostrel/Foundation/Corvale.h"

#include <QCheckBox>
#include <QPushButton>

namespace ostrel {

QMessageBox* makeAlert(const QString& messageText, const std::optional<QString>& informativeText, AlertStyle style,
    const QString& primaryButtonTitle, const std::optional<QString>& secondaryButtonTitle, bool showsDoNotAskAgainCheckbox, QWidget* parent)
{
    auto* alert = new QMessageBox(parent);
    alert->setText(messageText);
    alert->setInformativeText(informativeText.value_or(QString()));
    alert->setIcon(style == AlertStyle::critical ? QMessageBox::Critical
            : style == AlertStyle::warning       ? QMessageBox::Warning
                                                 : QMessageBox::Information);
    // The first button is the default, so Return chooses it.
    QPushButton* primary = alert->addButton(primaryButtonTitle, QMessageBox::AcceptRole);
    alert->setDefaultButton(primary);
    // As the only button with the reject role, this is the one Escape chooses.
    if (secondaryButtonTitle) alert->addButton(*secondaryButtonTitle, QMessageBox::RejectRole);
    // The check box is a child of the alert and goes with it.
    if (showsDoNotAskAgainCheckbox) alert->setCheckBox(new QCheckBox(localized(QStringLiteral("alert_do_not_ask_again")), alert));
    return alert;
}

} // namespace ostrel
