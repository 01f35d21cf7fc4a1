/*
 * Implements the settings dialogs with Qt's own file choosers and a warning box. The two choosers
 * block until the user answers and turn an empty path into no value, whereas the alert is opened
 * without waiting. Callers reach the one shared instance through system().
 */
#include "Glyphary/Browser/Settings/SettingsDialogs.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AlertBuilder.h"

#include <QFileDialog>
#include <QMessageBox>

namespace glyphary {

namespace {

QString jsonFilter() { return ostrel::localized(QStringLiteral("favorites_file_type")) + QStringLiteral(" (*.json)"); }

class DesktopSettingsDialogs final : public SettingsDialogs {
public:
    std::optional<QString> saveFileName(QWidget* window, const QString& suggestedPath) override
    {
        const QString path = QFileDialog::getSaveFileName(window, ostrel::localized(QStringLiteral("export_favorites")), suggestedPath, jsonFilter());
        // Qt returns a null string on cancel, so an empty path is mapped to no value and callers
        // have one case to test.
        if (path.isEmpty()) return std::nullopt;
        return path;
    }

    std::optional<QString> openFileName(QWidget* window, const QString& directory) override
    {
        const QString path = QFileDialog::getOpenFileName(window, ostrel::localized(QStringLiteral("import_favorites")), directory, jsonFilter());
        if (path.isEmpty()) return std::nullopt;
        return path;
    }

    void showAlert(QWidget* window, const QString& message, const QString& informativeText) override
    {
        QMessageBox* alert = ostrel::makeAlert(message, informativeText, ostrel::AlertStyle::warning, ostrel::localized(QStringLiteral("ok")),
            std::nullopt, false, window);
        // open() returns while the alert is still on screen, so the box lives on the heap and
        // deletes itself when closed.
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->setWindowModality(Qt::WindowModal);
        alert->open();
    }
};

} // namespace

std::shared_ptr<SettingsDialogs> SettingsDialogs::system()
{
    // Created on the first call and shared by all later ones; the class holds no state, so sharing
    // it is harmless.
    static const auto dialogs = std::make_shared<DesktopSettingsDialogs>();
    return dialogs;
}

} // namespace glyphary
