/*
 * Turns an incoming URL into an in-process notification. The text passes a series of checks, and
 * the first that fails ends the handling without a notification or a count. What passes is
 * stripped of its scheme, percent-decoded and posted for whoever observes the deep link name.
 */
#include "Glyphary/Core/AppDelegate.h"

#include "Glyphary/Core/AppLog.h"
#include "Glyphary/Core/UniversalLinkCoordinator.h"
#include "Ostrel/Foundation/UrlCoding.h"
#include "Platform/NotificationCenter.h"
#include "Statistics/Tamsel.h"

namespace glyphary {

const QString& AppDelegate::widgetScheme()
{
    static const QString scheme = QStringLiteral("glyphary-widget");
    return scheme;
}

const QString& AppDelegate::appScheme()
{
    static const QString scheme = QStringLiteral("glyphary");
    return scheme;
}

void AppDelegate::application(const QStringList& urls)
{
    const auto& log = appLogger();
    log.debug(platform::fmt("AppDelegate application open urls (%ld)", urls.size()));
    if (urls.isEmpty()) return;
    const QString url = urls.first();
    // White space and control characters cannot stand in a URL: such a text is no URL at all.
    for (const QChar c : url)
        if (c.isSpace() || c.category() == QChar::Other_Control) return;

    const auto scheme = ostrel::urlScheme(url);
    if (!scheme) return;
    log.debug(platform::fmt("url.scheme: '%s'", *scheme));
    if (*scheme != widgetScheme() && *scheme != appScheme()) return;

    QString payload = url;
    payload.replace(*scheme + QStringLiteral("://"), QString(), Qt::CaseSensitive);
    const auto decoded = ostrel::removingPercentEncoding(payload);
    if (!decoded) return;

    log.debug(platform::fmt("Received Unicodes: '%s'", *decoded));
    platform::NotificationCenter::defaultCenter().post(UniversalLinkCoordinator::didReceiveDeepLink(), *decoded);
    // Counted after the post, so links dropped by an earlier return are not counted.
    tamsel::Tamsel::postIncreaseNotification(tamsel::Tamsel::IncrementalValueKey::appSecondaryActions);
}

} // namespace glyphary
