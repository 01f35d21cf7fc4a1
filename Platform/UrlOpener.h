#pragma once
// Opens links and URLs outside the process, for every module. The default hands the link's text, unchanged,
// to the desktop's opener (xdg-open, as an argument, never through a shell);
// tests and hosts replace the handler.
#include <QString>
#include <functional>

namespace platform {

class UrlOpener {
public:
    using Handler = std::function<bool(const QString& link)>;
    // True when the link was handed over successfully.
    static bool open(const QString& link);
    static void setHandler(Handler handler);
    static void resetHandler();
};

} // namespace platform
