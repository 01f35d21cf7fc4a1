#include "Ostrel/Windows/ScreenExtensions.h"

#include "Platform/Log.h"

#include <QScreen>
#include <QUuid>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "Extension NSScreen");
    return log;
}

// The namespace of our display identifiers (a fixed, random UUID).
const QUuid displayNamespace(QStringLiteral("{6f1c7f0e-3b7a-4d55-9a0f-2f4e8c1d5b21}"));
} // namespace

std::optional<QString> uuidString(const QString& name, const QString& manufacturer, const QString& model, const QString& serialNumber)
{
    if (name.isEmpty()) return std::nullopt;
    logger().debug(platform::fmt("displayIdentifier '%u'", name));
    // The display's EDID identity, so that it keeps its identifier on another
    // connector; without a serial number the connector tells two alike apart.
    const QString description = serialNumber.isEmpty() ? QStringList{manufacturer, model, QString(), name}.join(u'\n')
                                                       : QStringList{manufacturer, model, serialNumber}.join(u'\n');
    return QUuid::createUuidV5(displayNamespace, description).toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QString> uuidString(const QScreen* screen)
{
    if (!screen) return std::nullopt;
    return uuidString(screen->name(), screen->manufacturer(), screen->model(), screen->serialNumber());
}

qreal statusBarHeight(const QRect& geometry, const QRect& availableGeometry)
{
    return std::max<qreal>(availableGeometry.top() - geometry.top(), 6);
}

qreal statusBarHeight(const QScreen* screen)
{
    if (!screen) return 6;
    return statusBarHeight(screen->geometry(), screen->availableGeometry());
}

std::optional<QRectF> topNotchFrame(const QScreen*) { return std::nullopt; }

} // namespace ostrel
