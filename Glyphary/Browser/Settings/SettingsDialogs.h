#pragma once
// The file choosers and alerts of the settings window, behind one interface so
// tests answer them without blocking. system() gives the desktop's dialogs.
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace glyphary {

class SettingsDialogs {
public:
    virtual ~SettingsDialogs() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> saveFileName(QWidget* window, const QString& suggestedPath) = 0;
    virtual std::optional<QString> openFileName(QWidget* window, const QString& directory) = 0;
    // A window-modal warning; returns at once.
    virtual void showAlert(QWidget* window, const QString& message, const QString& informativeText) = 0;

    static std::shared_ptr<SettingsDialogs> system();
};

} // namespace glyphary
