#include "Platform/UrlOpener.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
UrlOpener::Handler& handler()
{
    static UrlOpener::Handler current;
    return current;
}
} // namespace

bool UrlOpener::open(const QString& link)
{
    if (handler()) return handler()(link);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !opener.isEmpty() && QProcess::startDetached(opener, {link});
}

void UrlOpener::setHandler(Handler replacement)
{
    handler() = std::move(replacement);
}

void UrlOpener::resetHandler()
{
    handler() = nullptr;
}

} // namespace platform
