#pragma once
// A host's setting for one display: whether it shows its content there, at
// which of eight positions (a 3x3 grid without its centre) and how far from the
// display's edges. Tied to the display by its identifier; stored as a JSON
// object {"uuidString", "displaysContents", "placement", "edgeDistance"}.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

struct ScreenDeviceConfig {
    // Declared in grid order; the raw values (0-3, 5-8) skip the centre, 4.
    enum class Placement { topLeading, topCenter, topTrailing, centerLeading, centerTrailing, bottomLeading, bottomCenter, bottomTrailing };
    // Raw values in points: 0, 8, 16, 32, 64, 96, 128, 168.
    enum class EdgeDistance { spaceless, tiny, verySmall, small, regular, medium, large, veryLarge };

    QString uuidString;
    bool displaysContents = true;
    Placement placement = Placement::topCenter;
    EdgeDistance edgeDistance = EdgeDistance::verySmall;

    bool operator==(const ScreenDeviceConfig& other) const = default;

    // "screenDeviceConfigWindow-" followed by the display's identifier, for a host's per-display window.
    QString windowIdentifier() const;

    static QList<Placement> allPlacements();
    static int rawValue(Placement placement);
    // Nothing for 4 and for every value outside 0 to 8.
    static std::optional<Placement> placementFromRawValue(qint64 raw);
    static QString localizedName(Placement placement);
    static QString systemImage(Placement placement);
    static Qt::Alignment alignment(Placement placement);

    static QList<EdgeDistance> allEdgeDistances();
    static float rawValue(EdgeDistance distance);
    // Only an exactly equal raw value makes a case (16.5 gives nothing).
    static std::optional<EdgeDistance> edgeDistanceFromRawValue(double raw);
    static QString localizedName(EdgeDistance distance);

    QJsonObject toJson() const;
    // Every member required and of its kind; other members ignored. Nothing
    // (with the reason in error) for anything else.
    static std::optional<ScreenDeviceConfig> fromJson(const QJsonValue& value, QString* error = nullptr);

    // The JSON array of the list, compact.
    static QByteArray encodeList(const QList<ScreenDeviceConfig>& configs);
    // The whole array or nothing: one bad element refuses it all.
    static std::optional<QList<ScreenDeviceConfig>> decodeList(const QByteArray& data, QString* error = nullptr);
};

} // namespace ostrel
