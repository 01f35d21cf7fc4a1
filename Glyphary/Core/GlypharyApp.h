#pragma once
// The application: owns the delegate and the six state objects (made once, in
// this order: Model, Tamsel, Lumbra, the sound preference, TelemetryHelper,
// DisplayedEntityValuesModel) and the windows. URLs from the desktop arrive
// here: "glyphary://<window identifier>" brings up that window, any other URL
// goes to the delegate as a deep link.
#include "Glyphary/Core/AppDelegate.h"
#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Core/TelemetryHelper.h"
#include "Lumbra/Lumbra.h"
#include "Statistics/Tamsel.h"
#include "Virelo/AppSoundEffectsPreferenceVC.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>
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

    // Opens the first main window and reports the end of launching.
    void launch();
    // URLs given on the command line or handed over by a later launch.
    void open(const QStringList& urls);
    // Brings up the window of a scene identifier; false for an unknown identifier.
    bool openWindow(const QString& identifier);

    QMainWindow* mainWindow() const { return m_mainWindow; }

private:
    void applyAppearance();

    AppDelegate m_appDelegate;
    std::unique_ptr<Model> m_model;
    std::unique_ptr<tamsel::Tamsel> m_tamsel;
    std::unique_ptr<lumbra::Lumbra> m_lumbra;
    std::unique_ptr<virelo::AppSoundEffectsPreferenceVC> m_appSoundEffectsPreferenceVC;
    std::unique_ptr<TelemetryHelper> m_telemetry;
    std::unique_ptr<DisplayedEntityValuesModel> m_displayedEntitiyValuesModel;
    QPointer<QMainWindow> m_mainWindow;
};

} // namespace glyphary
