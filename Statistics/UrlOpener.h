#pragma once
// Opens links for the package; the default hands them to the desktop
// (QDesktopServices). Tests and hosts replace the handler.
#include <QUrl>
#include <functional>

namespace tamsel {

class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl&)>;
    // True when the link was handed over successfully.
    static bool open(const QUrl& url);
    static void setHandler(Handler handler);
    static void resetHandler();
};

} // namespace tamsel
