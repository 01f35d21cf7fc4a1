/*
 * Passes a link to the process-wide handler when one is set and otherwise to the desktop,
 * returning the callee's result. Setting an empty handler also restores the default.
 */
#include "Statistics/UrlOpener.h"

#include <QDesktopServices>

namespace tamsel {

namespace {
UrlOpener::Handler& handler()
{
    static UrlOpener::Handler current;
    return current;
}
} // namespace

bool UrlOpener::open(const QUrl& url)
{
    if (handler()) return handler()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandler(Handler replacement)
{
    handler() = std::move(replacement);
}

void UrlOpener::resetHandler()
{
    handler() = nullptr;
}

} // namespace tamsel
