/*
 * Holds the per-display settings and converts them to and from JSON, singly or as a list. Two
 * constant tables tie each placement and edge distance to its stored raw value and its
 * localization key, and placements also to a symbol and an alignment; the small accessors are
 * lookups in them. Encoding writes raw values, and decoding searches the same tables backwards, so
 * a number without an entry is refused. decodeList() runs fromJson() on each element and passes
 * its reason on with the element's index.
 */
#include "Ostrel/Screens/ScreenDeviceConfig.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Platform/EnumTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace ostrel {
namespace {
using Placement = ScreenDeviceConfig::Placement;
using EdgeDistance = ScreenDeviceConfig::EdgeDistance;

struct PlacementRaw {
    int raw;
    const char* key;
    const char* symbol;
    Qt::Alignment alignment;
};

// The raw numbers are what toJson() stores, so changing one changes the meaning of saved settings.
// They are not the enum's own values: centerTrailing is 4 in the enum but 5 here, so a cast would
// be wrong from that case on. A new placement needs an entry here and a larger table size.
constexpr platform::EnumTable<Placement, PlacementRaw, 8> kPlacements{{
    {Placement::topLeading, {0, "top_leading", "arrow.up.left", Qt::AlignLeading | Qt::AlignTop}},
    {Placement::topCenter, {1, "top_center", "arrow.up", Qt::AlignHCenter | Qt::AlignTop}},
    {Placement::topTrailing, {2, "top_trailing", "arrow.up.right", Qt::AlignTrailing | Qt::AlignTop}},
    {Placement::centerLeading, {3, "center_leading", "arrow.left", Qt::AlignLeading | Qt::AlignVCenter}},
    {Placement::centerTrailing, {5, "center_trailing", "arrow.right", Qt::AlignTrailing | Qt::AlignVCenter}},
    {Placement::bottomLeading, {6, "bottom_leading", "arrow.down.left", Qt::AlignLeading | Qt::AlignBottom}},
    {Placement::bottomCenter, {7, "bottom_center", "arrow.down", Qt::AlignHCenter | Qt::AlignBottom}},
    {Placement::bottomTrailing, {8, "bottom_trailing", "arrow.down.right", Qt::AlignTrailing | Qt::AlignBottom}},
}};
static_assert(platform::isComplete(kPlacements));

struct DistanceRaw {
    float points;
    const char* key;
};

// The points double as the stored value, so altering a distance makes configurations saved with
// the old number fail to decode. Keys do not follow the case names: regular uses "normal" and
// spaceless "no_spacing".
constexpr platform::EnumTable<EdgeDistance, DistanceRaw, 8> kDistances{{
    {EdgeDistance::spaceless, {0, "no_spacing"}},
    {EdgeDistance::tiny, {8, "tiny"}},
    {EdgeDistance::verySmall, {16, "very_small"}},
    {EdgeDistance::small, {32, "small"}},
    {EdgeDistance::regular, {64, "normal"}},
    {EdgeDistance::medium, {96, "medium"}},
    {EdgeDistance::large, {128, "large"}},
    {EdgeDistance::veryLarge, {168, "very_large"}},
}};
static_assert(platform::isComplete(kDistances));

// Lets the decoders report a reason without testing whether the caller asked for one.
void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}
} // namespace

QString ScreenDeviceConfig::windowIdentifier() const { return QStringLiteral("screenDeviceConfigWindow-") + uuidString; }

QList<Placement> ScreenDeviceConfig::allPlacements() { return platform::allCasesIn(kPlacements); }
int ScreenDeviceConfig::rawValue(Placement placement) { return platform::rawValueIn(kPlacements, placement).raw; }
std::optional<Placement> ScreenDeviceConfig::placementFromRawValue(qint64 raw)
{
    // The comparison is made in 64 bits. Narrowing raw to int first could turn 4294967297 into 1
    // and accept it as topCenter.
    return platform::caseWhereIn(kPlacements, [raw](const PlacementRaw& entry) { return entry.raw == raw; });
}
QString ScreenDeviceConfig::localizedName(Placement placement)
{
    return localized(QString::fromLatin1(platform::rawValueIn(kPlacements, placement).key));
}
QString ScreenDeviceConfig::systemImage(Placement placement) { return QString::fromLatin1(platform::rawValueIn(kPlacements, placement).symbol); }
Qt::Alignment ScreenDeviceConfig::alignment(Placement placement) { return platform::rawValueIn(kPlacements, placement).alignment; }

QList<EdgeDistance> ScreenDeviceConfig::allEdgeDistances() { return platform::allCasesIn(kDistances); }
float ScreenDeviceConfig::rawValue(EdgeDistance distance) { return platform::rawValueIn(kDistances, distance).points; }
std::optional<EdgeDistance> ScreenDeviceConfig::edgeDistanceFromRawValue(double raw)
{
    // Exact comparison works here because the table's whole numbers are represented exactly in
    // both float and double.
    return platform::caseWhereIn(kDistances, [raw](const DistanceRaw& entry) { return double(entry.points) == raw; });
}
QString ScreenDeviceConfig::localizedName(EdgeDistance distance)
{
    return localized(QString::fromLatin1(platform::rawValueIn(kDistances, distance).key));
}

QJsonObject ScreenDeviceConfig::toJson() const
{
    return QJsonObject{
        {QStringLiteral("uuidString"), uuidString},
        {QStringLiteral("displaysContents"), displaysContents},
        {QStringLiteral("placement"), rawValue(placement)},
        {QStringLiteral("edgeDistance"), double(rawValue(edgeDistance))},
    };
}

std::optional<ScreenDeviceConfig> ScreenDeviceConfig::fromJson(const QJsonValue& value, QString* error)
{
    if (!value.isObject()) {
        setError(error, QStringLiteral("a configuration is not an object"));
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    const QJsonValue uuid = object.value(QStringLiteral("uuidString"));
    const QJsonValue displays = object.value(QStringLiteral("displaysContents"));
    const QJsonValue placement = object.value(QStringLiteral("placement"));
    const QJsonValue distance = object.value(QStringLiteral("edgeDistance"));
    if (!uuid.isString()) {
        setError(error, QStringLiteral("'uuidString' is missing or not a string"));
        return std::nullopt;
    }
    if (!displays.isBool()) {
        setError(error, QStringLiteral("'displaysContents' is missing or not a boolean"));
        return std::nullopt;
    }
    // An integer member: a whole number, also when written as 1.0.
    const double placementNumber = placement.toDouble(-1.5);
    std::optional<Placement> decodedPlacement;
    // The round trip through qint64 rejects fractions: 1.5 truncates to 1 and no longer matches,
    // while 1.0 passes and gives topCenter. A whole number can still fail in the lookup, as 4
    // does, and then ends in the same error as a missing member.
    if (placement.isDouble() && placementNumber == double(qint64(placementNumber))) decodedPlacement = placementFromRawValue(qint64(placementNumber));
    if (!decodedPlacement) {
        setError(error, QStringLiteral("'placement' is missing or no placement"));
        return std::nullopt;
    }
    const std::optional<EdgeDistance> decodedDistance = distance.isDouble() ? edgeDistanceFromRawValue(distance.toDouble()) : std::nullopt;
    if (!decodedDistance) {
        setError(error, QStringLiteral("'edgeDistance' is missing or no edge distance"));
        return std::nullopt;
    }
    // Aggregate initialisation: the values must stay in the order in which the struct declares its
    // fields.
    return ScreenDeviceConfig{uuid.toString(), displays.toBool(), *decodedPlacement, *decodedDistance};
}

// Keeps the list's order; an empty list becomes [], which decodeList() reads back as an empty
// list.
QByteArray ScreenDeviceConfig::encodeList(const QList<ScreenDeviceConfig>& configs)
{
    QJsonArray array;
    for (const auto& config : configs) array.append(config.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// An empty list and a failure are different results: [] gives a list with no elements, while empty
// data is not valid JSON and gives nothing. On success error is left untouched, so callers must
// test the returned value and not the text.
std::optional<QList<ScreenDeviceConfig>> ScreenDeviceConfig::decodeList(const QByteArray& data, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        setError(error, parseError.errorString());
        return std::nullopt;
    }
    if (!document.isArray()) {
        setError(error, QStringLiteral("the stored value is not an array"));
        return std::nullopt;
    }
    QList<ScreenDeviceConfig> configs;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        QString reason;
        auto config = fromJson(array.at(i), &reason);
        if (!config) {
            // The index counts from zero, so a bad placement in the third entry reads "element 2:
            // 'placement' is missing or no placement".
            setError(error, QStringLiteral("element %1: %2").arg(i).arg(reason));
            return std::nullopt;
        }
        // Identifiers are not compared between elements, so two entries for one display both stay
        // in the list, in stored order.
        configs.append(*config);
    }
    return configs;
}

} // namespace ostrel
