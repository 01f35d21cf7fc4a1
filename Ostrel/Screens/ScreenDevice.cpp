/*
 * Measures a display into a plain record and moves that record to and from JSON. The QScreen
 * constructors collect the desktop's values and pass them to measured(), which depends on no
 * QScreen and fills in identifier, name, frame and bar heights; the notch is added afterwards.
 * Desktop rectangles have y growing downwards, so each measured frame goes through
 * arrangementFrame(), which needs the primary display's geometry as its reference. fromJson()
 * checks each member before it builds a record and reports the first failure.
 */
#include "Ostrel/Screens/ScreenDevice.h"

#include "Ostrel/Windows/ScreenExtensions.h"
#include "Platform/Log.h"

#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QScreen>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "ScreenDevice");
    return log;
}

// With no primary screen the reference is an empty rectangle at the origin, so a 1080-high screen
// at the desktop's top left gets a y of -1080.
QRect primaryGeometry()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect();
}

// The display's own name (maker and model from its EDID), else its connector's.
QString displayName(const QScreen* screen)
{
    // Trimming drops the joining space when one part is empty, and when both are, it leaves an
    // empty string that selects the connector's name.
    const QString model = QStringList{screen->manufacturer(), screen->model()}.join(u' ').trimmed();
    return model.isEmpty() ? screen->name() : model;
}

std::optional<double> number(const QJsonValue& value) { return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt; }
} // namespace

const QString& ScreenDevice::unknownUuidString()
{
    static const QString text = QStringLiteral("unknown_uuid_string");
    return text;
}

const QString& ScreenDevice::unknownScreenName()
{
    static const QString text = QStringLiteral("unknown_screen");
    return text;
}

ScreenDevice::ScreenDevice(QString screenIdentifier, QString uiName, QRectF frame, double statusBarHeight, double dockHeight,
    std::optional<QRectF> topNotchFrame)
    : screenIdentifier(std::move(screenIdentifier)), uiName(std::move(uiName)), frame(frame), statusBarHeight(statusBarHeight),
      dockHeight(dockHeight), topNotchFrame(topNotchFrame)
{
}

ScreenDevice::ScreenDevice(const QScreen* screen, const QRect& primary)
{
    // Null yields the placeholder identifier and name with a zero-sized frame, and measured() logs
    // a fault for it.
    if (!screen) {
        *this = measured(std::nullopt, QString(), QRect(), QRect(), primary);
        return;
    }
    *this = measured(ostrel::uuidString(screen), displayName(screen), screen->geometry(), screen->availableGeometry(), primary);
    // Must come last: the assignment above replaces the whole record, and measured() leaves the
    // notch unset.
    topNotchFrame = ostrel::topNotchFrame(screen);
}

ScreenDevice::ScreenDevice(const QScreen* screen) : ScreenDevice(screen, primaryGeometry()) {}

// Flips y by measuring from the primary's bottom edge up to the screen's bottom edge. With a
// primary of 1920x1080 at (0, 0), a 1280x720 screen at (1920, 0) gets y = 1080 - 720 = 360. The
// sums use y + height because QRect::bottom() is one less than that. The primary itself comes out
// at (0, 0), which isPrimary() relies on.
QRectF ScreenDevice::arrangementFrame(const QRect& geometry, const QRect& primary)
{
    const double x = geometry.x() - primary.x();
    const double y = double(primary.y() + primary.height()) - double(geometry.y() + geometry.height());
    return QRectF(x, y, geometry.width(), geometry.height());
}

ScreenDevice ScreenDevice::measured(const std::optional<QString>& uuidString, const QString& name, const QRect& geometry,
    const QRect& availableGeometry, const QRect& primary)
{
    ScreenDevice device;
    if (uuidString) {
        device.screenIdentifier = *uuidString;
    } else {
        logger().fault(platform::fmt("Screen '%s' has no 'uuidString'.", name));
        // Equality reads only the identifier, so records that fall back to this text compare equal
        // to each other.
        device.screenIdentifier = unknownUuidString();
    }
    device.uiName = name.isEmpty() ? unknownScreenName() : name;
    device.frame = arrangementFrame(geometry, primary);
    const double statusBar = ostrel::statusBarHeight(geometry, availableGeometry);
    // The 2 is added to the stored height only; the dock is worked out from the plain value. For a
    // height of 1080, a status bar of 24 and 1000 available, this stores 26 and a dock height of
    // 56. A remainder of 3 or less, negative ones included, counts as no dock.
    device.statusBarHeight = statusBar + 2;
    const double rest = geometry.height() - (statusBar + availableGeometry.height());
    device.dockHeight = rest <= 3 ? 0 : rest;
    return device;
}

QString uiResolution(const QSizeF& size)
{
    return QString::number(qint64(size.width())) + QChar(0x00D7) + QString::number(qint64(size.height()));
}

QString ScreenDevice::uiResolution() const { return ostrel::uiResolution(frame.size()); }

QJsonObject ScreenDevice::toJson() const
{
    return QJsonObject{
        {QStringLiteral("screenIdentifier"), screenIdentifier},
        {QStringLiteral("uiName"), uiName},
        {QStringLiteral("frame"), QJsonArray{QJsonArray{frame.x(), frame.y()}, QJsonArray{frame.width(), frame.height()}}},
        {QStringLiteral("statusBarHeight"), statusBarHeight},
        {QStringLiteral("dockHeight"), dockHeight},
    };
}

std::optional<ScreenDevice> ScreenDevice::fromJson(const QJsonValue& value, QString* error)
{
    auto fail = [error](const char* reason) {
        if (error) *error = QString::fromLatin1(reason);
        return std::optional<ScreenDevice>();
    };
    if (!value.isObject()) return fail("a screen device is not an object");
    const QJsonObject object = value.toObject();
    const QJsonValue identifier = object.value(QStringLiteral("screenIdentifier"));
    const QJsonValue name = object.value(QStringLiteral("uiName"));
    if (!identifier.isString()) return fail("'screenIdentifier' is missing or not a string");
    if (!name.isString()) return fail("'uiName' is missing or not a string");
    // toArray() gives an empty array for anything else, and at() gives an undefined value past the
    // end, so these reads need no checks of their own and the single test below covers every
    // malformed shape.
    const QJsonArray frame = object.value(QStringLiteral("frame")).toArray();
    const QJsonArray origin = frame.at(0).toArray();
    const QJsonArray size = frame.at(1).toArray();
    if (frame.size() != 2 || origin.size() != 2 || size.size() != 2 || !origin.at(0).isDouble() || !origin.at(1).isDouble()
        || !size.at(0).isDouble() || !size.at(1).isDouble())
        return fail("'frame' is missing or not [[x, y], [width, height]]");
    const auto statusBar = number(object.value(QStringLiteral("statusBarHeight")));
    const auto dock = number(object.value(QStringLiteral("dockHeight")));
    if (!statusBar) return fail("'statusBarHeight' is missing or not a number");
    if (!dock) return fail("'dockHeight' is missing or not a number");
    return ScreenDevice(identifier.toString(), name.toString(),
        QRectF(origin.at(0).toDouble(), origin.at(1).toDouble(), size.at(0).toDouble(), size.at(1).toDouble()), *statusBar, *dock);
}

// Hashes just what operator== compares. Mixing in another field would give equal records different
// hashes, and lookups in a QHash or QSet would miss them.
size_t qHash(const ScreenDevice& device, size_t seed) { return ::qHash(device.screenIdentifier, seed); }

} // namespace ostrel
