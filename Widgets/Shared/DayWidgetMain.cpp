/*
 * Prepares a day-widget process in three steps that runDayWidget() calls in order: the application
 * object, the command-line options, then the palette. The order matters, because the options are
 * read from the application object and the palette depends on the options.
 */
#include "Widgets/Shared/DayWidgetMain.h"

#include "Ostrel/Style/ViewEnvironment.h"
#include "Platform/DesktopAppearance.h"
#include "Platform/NotificationCenter.h"
#include "Platform/TerminationSignals.h"

#include <QTextStream>

namespace widgets {
namespace {
void setPalette(bool dark)
{
    QApplication::setPalette(ostrel::paletteFor(dark ? ostrel::ColorScheme::dark : ostrel::ColorScheme::light));
}
} // namespace

std::unique_ptr<QApplication> makeWidgetApplication(int& argc, char** argv, const DayWidgetValues& values)
{
    // The arguments are searched by hand because Qt picks its platform plugin while QApplication
    // is constructed; setting the variable afterwards would have no effect. A platform already
    // named in the environment is kept.
    bool renders = false;
    for (int i = 1; i < argc; ++i) renders = renders || qstrcmp(argv[i], "--render") == 0;
    if (renders && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(values.configuration.displayName);
    QApplication::setDesktopFileName(QStringLiteral("io.glyphary.Glyphary.") + values.executableName);
    // Logout and Ctrl-C end the event loop in order.
    platform::TerminationSignals::install();
    return app;
}

std::optional<platform::WidgetHostOptions> widgetOptions(const DayWidgetValues& values)
{
    QString error;
    const QStringList arguments = QApplication::arguments();
    auto options = platform::WidgetHostOptions::parse(arguments, values.configuration, &error);
    if (!options) {
        QTextStream(stderr) << error << '\n' << platform::WidgetHostOptions::usage(values.executableName) << '\n';
        return std::nullopt;
    }
    return options;
}

void applyWidgetAppearance(const platform::WidgetHostOptions& options)
{
    // A look asked for on the command line returns before the observer is added, so later theme
    // changes leave it alone.
    if (options.prefersDark) {
        setPalette(*options.prefersDark);
        return;
    }
    auto& appearance = platform::DesktopAppearance::shared();
    // The palette is set once right away, since the notification reports only later changes.
    setPalette(appearance.prefersDark());
    platform::NotificationCenter::distributedCenter().addObserver(platform::interfaceThemeChangedNotification, qApp,
        [](const platform::Notification&) { setPalette(platform::DesktopAppearance::shared().prefersDark()); });
}

} // namespace widgets
