/*
 * Caches whether this application is frontmost and signals only when that answer flips. Qt's state
 * signal leads to refresh, which asks the replaceable source, or Qt when none is set, and compares
 * identifiers. That source is shared by all observers, and replacing it updates none of them until
 * their next refresh.
 */
#include "Ostrel/Windows/AppStateObserver.h"

#include "Platform/Bundle.h"

#include <QGuiApplication>

namespace ostrel {
namespace {
AppStateObserver::FrontmostSource& frontmostSource()
{
    static AppStateObserver::FrontmostSource source;
    return source;
}

std::optional<QString> mainBundleIdentifier()
{
    const QString identifier = platform::Bundle::main().identifier();
    // An empty identifier must become "none": isFrontmost then answers true instead of comparing
    // empty texts.
    if (identifier.isEmpty()) return std::nullopt;
    return identifier;
}
} // namespace

AppStateObserver::AppStateObserver(QObject* parent) : QObject(parent), m_appIsActive(isFrontmost())
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &AppStateObserver::refresh);
}

void AppStateObserver::refresh()
{
    const bool active = isFrontmost();
    if (active == m_appIsActive) return;
    m_appIsActive = active;
    emit appIsActiveChanged(m_appIsActive);
}

bool AppStateObserver::isFrontmost(const std::optional<QString>& mainBundleIdentifier, const std::optional<FrontmostApplication>& frontmost)
{
    if (!mainBundleIdentifier || !frontmost) return true;
    if (!frontmost->bundleIdentifier) return false;
    return *frontmost->bundleIdentifier == *mainBundleIdentifier;
}

bool AppStateObserver::isFrontmost() { return isFrontmost(mainBundleIdentifier(), frontmostApplication()); }

std::optional<AppStateObserver::FrontmostApplication> AppStateObserver::frontmostApplication()
{
    if (frontmostSource()) return frontmostSource()();
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) return FrontmostApplication{mainBundleIdentifier()};
    // An application without an identifier, not an empty optional, which isFrontmost would count
    // as being frontmost.
    return FrontmostApplication{std::nullopt};
}

void AppStateObserver::setFrontmostSource(FrontmostSource source) { frontmostSource() = std::move(source); }

} // namespace ostrel
