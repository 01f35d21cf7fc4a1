#pragma once
// The application: owns the delegate and the six state objects (made once, in
// this order: Model, Tamsel, Lumbra, the sound preference, TelemetryHelper,
// DisplayedEntityValuesModel) and the windows of its three scenes: main
// windows (several, at least 640 x 400; the first 1000 x 620 centred, a later
// one cascaded from the key window at its size), the settings
// window and the about window. URLs from the desktop arrive here:
// "glyphary://<window identifier>" brings up that window, any other URL goes
// to the delegate as a deep link, shown in a main window.
#include "Glyphary/Core/AppDelegate.h"
#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Core/TelemetryHelper.h"
#include "Lumbra/Lumbra.h"
#include "Lumbra/MacLegalSheetView.h"
#include "Statistics/Tamsel.h"
#include "Virelo/AppSoundEffectsPreferenceVC.h"

#include <QList>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace glyphary {

class GlypharyApp : public QObject {
    Q_OBJECT
public:
    GlypharyApp();
    ~GlypharyApp() override;

    static tamsel::TamselConfig tamselConfig();
    static lumbra::LumbraConfig lumbraConfig();

    Model& model() { return *m_model; }
    tamsel::Tamsel& tamsel() { return *m_tamsel; }
    lumbra::Lumbra& lumbra() { return *m_lumbra; }
    virelo::AppSoundEffectsPreferenceVC& appSoundEffectsPreferenceVC() { return *m_appSoundEffectsPreferenceVC; }
    TelemetryHelper& telemetry() { return *m_telemetry; }
    DisplayedEntityValuesModel& displayedEntitiyValuesModel() { return *m_displayedEntitiyValuesModel; }

    // Makes the content of a main window; without one a main window stays empty.
    using MainWindowFactory = std::function<QMainWindow*(GlypharyApp&)>;
    void setMainWindowFactory(MainWindowFactory factory) { m_mainWindowFactory = std::move(factory); }
    // Makes the settings window with its panes; without one it carries only its title.
    using SettingsWindowFactory = std::function<QWidget*(GlypharyApp&)>;
    void setSettingsWindowFactory(SettingsWindowFactory factory) { m_settingsWindowFactory = std::move(factory); }

    // Opens the first main window and reports the end of launching.
    void launch();
    // URLs given on the command line or handed over by a later launch.
    void open(const QStringList& urls);
    // Brings up the window of a scene identifier (a main window: the frontmost
    // one, or a new one when none is open); false for an unknown identifier.
    bool openWindow(const QString& identifier);
    QMainWindow* newMainWindow();

    // The Find menu: the key main window's search field takes the keyboard; without one the last main
    // window comes up, or a new one opens first.
    void search();
    // The same, then the key window switches to the search group.
    void searchAll();

    QList<QMainWindow*> mainWindows() const;
    QMainWindow* mainWindow() const;
    // The main window the keyboard works in: the active one, else the last one that was.
    QMainWindow* keyMainWindow() const;
    QWidget* settingsWindow() const { return m_settingsWindow; }
    QWidget* aboutWindow() const { return m_aboutWindow; }

    static QString searchAllNotificationName() { return QStringLiteral("didReceiveSearchAllCommandNotificationName"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyAppearance();
    void presentSheet(bool presents, lumbra::MacLegalSheetView::Kind kind, const std::function<void()>& dismiss);
    static void bringUp(QWidget* window);
    static void centre(QWidget* window);
    // Places a new main window one title bar down and to the right of the window it came from, at its size.
    static void cascade(QWidget* window, const QWidget& from);

    AppDelegate m_appDelegate;
    std::unique_ptr<Model> m_model;
    std::unique_ptr<tamsel::Tamsel> m_tamsel;
    std::unique_ptr<lumbra::Lumbra> m_lumbra;
    std::unique_ptr<virelo::AppSoundEffectsPreferenceVC> m_appSoundEffectsPreferenceVC;
    std::unique_ptr<TelemetryHelper> m_telemetry;
    std::unique_ptr<DisplayedEntityValuesModel> m_displayedEntitiyValuesModel;
    MainWindowFactory m_mainWindowFactory;
    SettingsWindowFactory m_settingsWindowFactory;
    QList<QPointer<QMainWindow>> m_mainWindows;
    QPointer<QMainWindow> m_lastActiveMainWindow;
    QPointer<QWidget> m_settingsWindow;
    QPointer<QWidget> m_aboutWindow;
};

} // namespace glyphary
