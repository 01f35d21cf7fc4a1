#include "Glyphary/Browser/MacMainView.h"
#include "Glyphary/Browser/Settings/MacSettingsView.h"
#include "Glyphary/Core/GlypharyApp.h"
#include "Glyphary/Core/InstanceChannel.h"
#include "Platform/Bundle.h"
#include "Platform/DesktopAppearance.h"
#include "Platform/SettingWriter.h"
#include "Platform/TerminationSignals.h"

#include <QApplication>
#include <QIcon>

// glyphary [URL...]: a URL of scheme glyphary or glyphary-widget opens a
// window or a search. A second launch hands its URLs to the running instance.
int main(int argc, char** argv)
{
    // A signal before the application can act waits for install() below.
    platform::TerminationSignals::blockUntilInstalled();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphary"));
    // The application id names the desktop entry, the metainfo file and the instance socket alike.
    QApplication::setDesktopFileName(platform::Bundle::main().identifier());
    // Our icon from the hicolor theme beside the program (build tree and installation alike).
    const QString icon = QApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor/scalable/apps/") +
        platform::Bundle::main().identifier() + QStringLiteral(".svg");
    QApplication::setWindowIcon(QIcon::fromTheme(platform::Bundle::main().identifier(), QIcon(icon)));
    // Logout, Ctrl-C and a closed terminal quit through the event loop, so pending writes are flushed.
    platform::TerminationSignals::install();

    QStringList urls = QApplication::arguments().mid(1);
    urls.removeIf([](const QString& argument) { return argument.startsWith(u'-'); });

    glyphary::InstanceChannel channel;
    if (channel.sendToRunningInstance(urls)) return 0;
    if (!channel.listen()) {
        // Another instance took the socket between the two steps: hand it the URLs.
        return channel.sendToRunningInstance(urls) ? 0 : 1;
    }

    // The desktop's light or dark preference, before anything reads the appearance.
    platform::DesktopAppearance::shared();
    glyphary::GlypharyApp glypharyApp;
    QObject::connect(&channel, &glyphary::InstanceChannel::urlsReceived, &glypharyApp, &glyphary::GlypharyApp::open);
    glypharyApp.setMainWindowFactory([](glyphary::GlypharyApp& app) {
        return new glyphary::MacMainView({&app.model(), &app.tamsel(), &app.lumbra(), &app.displayedEntitiyValuesModel()});
    });
    glypharyApp.setSettingsWindowFactory([](glyphary::GlypharyApp& app) {
        return new glyphary::MacSettingsView(
            {&app.model(), &app.displayedEntitiyValuesModel(), &app.lumbra(), &app.appSoundEffectsPreferenceVC(), nullptr});
    });
    glypharyApp.launch();
    glypharyApp.open(urls);
    const int status = app.exec();
    // aboutToQuit has written every pending setting; this catches a change made while it ran.
    platform::SettingWriter::flushAll();
    return status;
}
