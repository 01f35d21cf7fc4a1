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
    // Hands the link over and tells afterwards whether it was opened: with the
    // desktop's opener, whether it found a program for the link and that program
    // started (the opener's exit status); with a replaced handler, its answer, at once.
    static void open(const QString& link, std::function<void(bool opened)> finished);
    static void setHandler(Handler handler);
    static void resetHandler();
};

} // namespace platform
