#pragma once
// Window identifiers and the opening of a window by the URL "<scheme>://<identifier>".
// The text is handed on as it is: QUrl would lower-case "settingsWindow".
#include <QString>
#include <functional>

namespace ostrel {

class WindowHelper {
public:
    struct Identifier {
        static const QString& main();     // "main.mac.window.group"
        static const QString& settings(); // "settingsWindow"
        static const QString& about();    // "about.mac.window.group"
        static bool isWindowIdentifier(const QString& text);
    };

    using Opener = std::function<bool(const QString& url)>;
    // Where opened URLs go; by default the desktop's URL opener.
    static void setOpener(Opener opener);

    static void open(const QString& identifier, const QString& scheme);
};

} // namespace ostrel
