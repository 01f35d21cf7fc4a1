#include "Ostrel/Windows/WindowHelper.h"

#include "Ostrel/Foundation/UrlCoding.h"
#include "Platform/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "WindowHelper");
    return log;
}

WindowHelper::Opener& opener()
{
    static WindowHelper::Opener current = [](const QString& url) { return QDesktopServices::openUrl(QUrl(url)); };
    return current;
}
} // namespace

const QString& WindowHelper::Identifier::main()
{
    static const QString id = QStringLiteral("main.mac.window.group");
    return id;
}

const QString& WindowHelper::Identifier::settings()
{
    static const QString id = QStringLiteral("settingsWindow");
    return id;
}

const QString& WindowHelper::Identifier::about()
{
    static const QString id = QStringLiteral("about.mac.window.group");
    return id;
}

bool WindowHelper::Identifier::isWindowIdentifier(const QString& text)
{
    return text == main() || text == settings() || text == about();
}

void WindowHelper::setOpener(Opener newOpener) { opener() = std::move(newOpener); }

void WindowHelper::open(const QString& identifier, const QString& scheme)
{
    const QString text = scheme + QStringLiteral("://") + identifier;
    if (!urlScheme(text)) return; // not a URL
    logger().debug(platform::fmt("open url: '%s'", text));
    if (opener()) opener()(text);
}

} // namespace ostrel
