#pragma once
// Window identifiers and the opening of a window by the URL "<scheme>://<identifier>".
// A scheme with an in-process handler gets the URL as raw text (QUrl would
// lower-case "settingsWindow"); any other goes, as raw text too, to the
// desktop through platform::UrlOpener.
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace ostrel {

class WindowHelper {
public:
    struct Identifier {
        static const QString& main();     // "main.mac.window.group"
        static const QString& settings(); // "settingsWindow"
        static const QString& about();    // "about.mac.window.group"
        static QStringList all();
        static bool isWindowIdentifier(const QString& text);
    };

    using UrlHandler = std::function<void(const QString& url)>;
    // Takes the URLs of a scheme inside the process until the context object
    // goes: open() and openUrl() hand them over as raw text, and
    // QDesktopServices::openUrl of that scheme arrives here too (its QUrl has
    // lost the case of the host; a window identifier gets it back).
    static void setUrlHandler(const QString& scheme, QObject* context, UrlHandler handler);
    static void unsetUrlHandler(const QString& scheme);
    static bool hasUrlHandler(const QString& scheme);

    // Hands a URL text to its scheme's handler or to the desktop; false when
    // the text has no scheme or nothing took it.
    static bool openUrl(const QString& url);

    // Opens "<scheme>://<identifier>" and logs "open url: '%s'" at debug
    // level; a text that is no valid URL does nothing.
    static void open(const QString& identifier, const QString& scheme);
};

} // namespace ostrel
