#pragma once
// Locations as plain values: whether an authorization grants access, reverse
// geocoding into a place, a coarse place name, and a ladder of map zoom levels
// with the map region each gives. No location or map service is called: the
// default geocoder has no offline service and answers with an error.
#include "Platform/EnumTable.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

namespace ostrel {

struct Coordinate {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const Coordinate&) const = default;
};

struct Location {
    Coordinate coordinate;
};

struct Placemark {
    std::optional<QString> locality;
    std::optional<QString> administrativeArea;
    std::optional<QString> country;
    // The locality, else the administrative area, else the country.
    std::optional<QString> leastDescriptiveLandmark() const;
};

enum class AuthorizationStatus { notDetermined, restricted, denied, authorized, authorizedWhenInUse };
inline constexpr platform::EnumTable<AuthorizationStatus, int, 5> authorizationStatusTable{{
    {AuthorizationStatus::notDetermined, 0},
    {AuthorizationStatus::restricted, 1},
    {AuthorizationStatus::denied, 2},
    {AuthorizationStatus::authorized, 3},
    {AuthorizationStatus::authorizedWhenInUse, 4},
}};
static_assert(platform::isComplete(authorizationStatusTable));
// Writes the status name and a line break to the stream (standard output by
// default); true for the two authorized statuses. A raw value outside the table writes nothing.
bool accessGranted(int rawStatus, QTextStream* out = nullptr);
inline bool accessGranted(AuthorizationStatus status, QTextStream* out = nullptr)
{
    return accessGranted(platform::rawValueIn(authorizationStatusTable, status), out);
}

// A geocoder answers once per request with an error text, places, both or neither.
using GeocoderAnswer = std::function<void(const std::optional<QString>& error, const QList<Placemark>& places)>;
using ReverseGeocoder = std::function<void(const Location& location, GeocoderAnswer answer)>;
// Answers on the next turn of the event loop: no reverse-geocoding service is available offline.
ReverseGeocoder offlineGeocoder();
// Calls the completion exactly once with the first place found, or nothing
// (after "No Placemark for Location."); an error is logged and does not hide places.
void placemark(const Location& location, std::function<void(std::optional<Placemark>)> completion,
    const ReverseGeocoder& geocoder = offlineGeocoder());

enum class MapZoom { level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11 };
inline constexpr platform::EnumTable<MapZoom, double, 11> mapZoomTable{{
    {MapZoom::level1, 0.001},
    {MapZoom::level2, 0.0025},
    {MapZoom::level3, 0.01},
    {MapZoom::level4, 0.1},
    {MapZoom::level5, 0.5},
    {MapZoom::level6, 1},
    {MapZoom::level7, 2},
    {MapZoom::level8, 4},
    {MapZoom::level9, 8},
    {MapZoom::level10, 16},
    {MapZoom::level11, 64},
}};
static_assert(platform::isComplete(mapZoomTable));
inline double rawValue(MapZoom zoom) { return platform::rawValueIn(mapZoomTable, zoom); }
inline std::optional<MapZoom> mapZoomFromRawValue(double raw) { return platform::caseWithRawValueIn(mapZoomTable, raw); }
QList<MapZoom> allMapZooms();
// Encoded as its raw value, one number; a number of no level fails to decode with a data-corruption error.
QJsonValue encoded(MapZoom zoom);
std::optional<MapZoom> decodedMapZoom(const QJsonValue& value, QString* error = nullptr);

struct CoordinateRegion {
    Coordinate center;
    double latitudeDelta = 0;
    double longitudeDelta = 0;
    bool operator==(const CoordinateRegion&) const = default;
};
CoordinateRegion makeMKCoordinateRegion(const Location& location, MapZoom zoom);

} // namespace ostrel
