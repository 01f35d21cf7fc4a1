/*
 * Turns status numbers, geocoder answers and zoom levels into plain results. Status and zoom
 * conversions go through the header's tables, and a number outside them yields no case.
 * placemark() wraps the geocoder's answer to log errors and guard the completion against repeated
 * answers; with the default geocoder it ends in an error and no place.
 */
#include "Ostrel/Foundation/Location/LocationHelpers.h"

#include "Platform/Log.h"

#include <QCoreApplication>
#include <QTimer>
#include <array>
#include <cstdio>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "Extension CLLocation");
    return log;
}

// Indexed by the enumerator's position, so the order must follow AuthorizationStatus.
constexpr std::array<const char*, 5> statusNames{"notDetermined", "restricted", "denied", "authorized", "authorizedWhenInUse"};
} // namespace

std::optional<QString> Placemark::leastDescriptiveLandmark() const
{
    if (locality) return locality;
    if (administrativeArea) return administrativeArea;
    if (country) return country;
    return std::nullopt;
}

bool accessGranted(int rawStatus, QTextStream* out)
{
    const auto status = platform::caseWithRawValueIn(authorizationStatusTable, rawStatus);
    if (!status) return false;
    const QString line = QString::fromLatin1(statusNames[std::size_t(*status)]) + u'\n';
    if (out) *out << line << Qt::flush;
    else {
        std::fputs(line.toUtf8().constData(), stdout);
        std::fflush(stdout);
    }
    return *status == AuthorizationStatus::authorized || *status == AuthorizationStatus::authorizedWhenInUse;
}

ReverseGeocoder offlineGeocoder()
{
    return [](const Location&, GeocoderAnswer answer) {
        const QString error = QStringLiteral("No reverse-geocoding service is available.");
        // With an application the answer comes later, in the application's thread; without one it
        // comes before the call returns, so callers must cope with both.
        if (QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), [answer, error] { answer(error, {}); });
        else answer(error, {});
    };
}

void placemark(const Location& location, std::function<void(std::optional<Placemark>)> completion, const ReverseGeocoder& geocoder)
{
    if (!geocoder) {
        logger().error(QStringLiteral("No Placemark for Location."));
        if (completion) completion(std::nullopt);
        return;
    }
    // The flag is shared because copies of the answer function must see the same state. It is set
    // before the completion runs, so a second answer given from inside the completion is ignored
    // too.
    auto called = std::make_shared<bool>(false);
    geocoder(location, [completion, called](const std::optional<QString>& error, const QList<Placemark>& places) {
        if (*called) return;
        *called = true;
        if (error) logger().error(*error);
        if (!places.isEmpty()) {
            if (completion) completion(places.first());
            return;
        }
        logger().error(QStringLiteral("No Placemark for Location."));
        if (completion) completion(std::nullopt);
    });
}

QList<MapZoom> allMapZooms() { return platform::allCasesIn(mapZoomTable); }

QJsonValue encoded(MapZoom zoom) { return rawValue(zoom); }

std::optional<MapZoom> decodedMapZoom(const QJsonValue& value, QString* error)
{
    // 0.5 gives level5; 0.3 belongs to no level and fails. The error text is left untouched on
    // success.
    const auto zoom = value.isDouble() ? mapZoomFromRawValue(value.toDouble()) : std::nullopt;
    if (!zoom && error) {
        *error = value.isDouble() ? platform::fmt("Cannot initialize MapZoom from invalid Double value %s", QString::number(value.toDouble()))
                                  : QStringLiteral("Expected to decode Double but found another value instead.");
    }
    return zoom;
}

CoordinateRegion makeMKCoordinateRegion(const Location& location, MapZoom zoom)
{
    return {location.coordinate, rawValue(zoom), rawValue(zoom)};
}

} // namespace ostrel
