#pragma once
// A configured alert, returned unshown: message, informative text (empty when
// none), style, a first button, an optional second one and an optional
// "do not ask again" check box.
#include <QMessageBox>
#include <QString>
#include <optional>

namespace ostrel {

enum class AlertStyle { warning, informational, critical };

QMessageBox* makeAlert(const QString& messageText, const std::optional<QString>& informativeText, AlertStyle style,
    const QString& primaryButtonTitle, const std::optional<QString>& secondaryButtonTitle, bool showsDoNotAskAgainCheckbox,
    QWidget* parent = nullptr);

} // namespace ostrel
