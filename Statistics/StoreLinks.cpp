/*
 * Builds the web and appstream links for the store and finds out whether the desktop can open the
 * latter. Detection reads the desktop's MIME association lists for appstream handlers and accepts
 * the first one whose desktop file is installed. It runs again on each query, unless a replacement
 * check is set.
 */
#include "Statistics/StoreLinks.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

#ifndef TAMSEL_STORE_WEB_BASE
#define TAMSEL_STORE_WEB_BASE "https://apps.glyphary.io"
#endif

namespace tamsel {

namespace {
std::function<bool()>& softwareCentreCheck()
{
    // Being local to the function, the check is constructed on first use, whatever the order in
    // which other static objects are initialised.
    static std::function<bool()> check;
    return check;
}

const QString appstreamMime = QStringLiteral("x-scheme-handler/appstream");

// The desktop files a list names for the appstream scheme under the given groups.
QStringList handlersIn(const QString& path, const QStringList& groups)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&file);
    QString group;
    QStringList found;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        // Only lines inside the wanted groups count; before the first header the group is empty
        // and matches none of them.
        if (!groups.contains(group)) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || line.left(equals).trimmed() != appstreamMime) continue;
        // One key can name several handlers: "a.desktop;b.desktop;" gives two, and the trailing
        // semicolon adds nothing.
        for (const QString& entry : line.mid(equals + 1).split(u';', Qt::SkipEmptyParts))
            if (!entry.trimmed().isEmpty()) found << entry.trimmed();
    }
    return found;
}

bool desktopFileExists(const QString& name)
{
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name).isEmpty();
}

bool detectSoftwareCentre()
{
    const QStringList groups{QStringLiteral("Default Applications"), QStringLiteral("Added Associations"),
                             QStringLiteral("MIME Cache")};
    QStringList lists;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << dir + "/mimeapps.list";
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        lists << dir + "/mimeapps.list" << dir + "/defaults.list" << dir + "/mimeinfo.cache";
    for (const QString& list : lists)
        for (const QString& handler : handlersIn(list, groups))
            if (desktopFileExists(handler)) return true;
    return false;
}
} // namespace

QString StoreLinks::webBase()
{
    return QStringLiteral(TAMSEL_STORE_WEB_BASE);
}

std::optional<QUrl> StoreLinks::strictURL(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    // QUrl also accepts relative text such as "app/id1" as valid, so the scheme has to be checked
    // separately.
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    return url;
}

std::optional<QUrl> StoreLinks::appStoreURL(AppIdentifier identifier)
{
    return strictURL(webBase() + "/app/id" + rawValue(identifier));
}

std::optional<QString> StoreLinks::writeReviewURL(AppIdentifier identifier)
{
    const QString web = webBase() + "/app/id" + rawValue(identifier) + "?action=write-review";
    // The web link is checked even when the appstream link is returned, so an identifier that
    // makes it invalid gives no link on either route.
    if (!strictURL(web)) return std::nullopt;
    if (hasSoftwareCentre()) return "appstream://" + componentIdentifier(identifier);
    return web;
}

std::optional<QString> StoreLinks::developerPageURL(const QString& developerIdentifier)
{
    const QString web = webBase() + "/developer/id" + developerIdentifier;
    // These characters would pass the strict check but change the meaning of the link: "12?x"
    // would turn the rest of the identifier into a query.
    if (!strictURL(web) || developerIdentifier.contains(u'/') || developerIdentifier.contains(u'?') || developerIdentifier.contains(u'#'))
        return std::nullopt;
    return web;
}

bool StoreLinks::hasSoftwareCentre()
{
    // An empty function tests as false, which is how clearing the replacement brings back the real
    // detection.
    if (softwareCentreCheck()) return softwareCentreCheck()();
    return detectSoftwareCentre();
}

void StoreLinks::setSoftwareCentreCheck(std::function<bool()> check)
{
    softwareCentreCheck() = std::move(check);
}

} // namespace tamsel
