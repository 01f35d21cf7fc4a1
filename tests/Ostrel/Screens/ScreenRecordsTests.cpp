/*
 * Pins down the two records behind the display settings, ScreenDeviceConfig and ScreenDevice,
 * without a model or a window. For the config it fixes which raw values exist, which stored
 * objects decode and the exact bytes a list is written as. For the device it follows a desktop
 * rectangle into the arrangement space, then checks identity and the way through JSON. Decoding is
 * strict throughout: a value that does not fit gives an empty optional, not a default.
 */
#include "Ostrel/Screens/ScreenDevice.h"
#include "Ostrel/Screens/ScreenDeviceConfig.h"
#include "TestSupport.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace ostrel;
using Placement = ScreenDeviceConfig::Placement;
using EdgeDistance = ScreenDeviceConfig::EdgeDistance;

TEST(ScreenDeviceConfig, PlacementsSkipTheCentreAndDistancesAreExact)
{
    // Raw values count a 3 x 3 grid row by row from the top left, so 4 is the centre and has no
    // placement. Numbers outside 0 to 8 are refused, not clamped.
    const QList<std::pair<qint64, std::optional<Placement>>> placements = {
        {0, Placement::topLeading}, {3, Placement::centerLeading}, {4, std::nullopt}, {5, Placement::centerTrailing},
        {8, Placement::bottomTrailing}, {9, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [raw, expected] : placements) EXPECT_EQ(ScreenDeviceConfig::placementFromRawValue(raw), expected) << raw;
    QList<int> raws;
    for (auto p : ScreenDeviceConfig::allPlacements()) raws << ScreenDeviceConfig::rawValue(p);
    EXPECT_EQ(raws, (QList<int>{0, 1, 2, 3, 5, 6, 7, 8}));

    QList<float> points;
    for (auto d : ScreenDeviceConfig::allEdgeDistances()) points << ScreenDeviceConfig::rawValue(d);
    // Raw values are the distances themselves in points, not indexes, so changing one would leave
    // stored settings undecodable.
    EXPECT_EQ(points, (QList<float>{0, 8, 16, 32, 64, 96, 128, 168}));
    EXPECT_EQ(ScreenDeviceConfig::edgeDistanceFromRawValue(16), EdgeDistance::verySmall);
    // Nothing is rounded to the nearest distance: 16.5 is refused although 16 exists.
    EXPECT_EQ(ScreenDeviceConfig::edgeDistanceFromRawValue(16.5), std::nullopt);
    EXPECT_EQ(ScreenDeviceConfig::edgeDistanceFromRawValue(10), std::nullopt);

    const ScreenDeviceConfig fresh;
    EXPECT_EQ(fresh.placement, Placement::topCenter);
    EXPECT_EQ(fresh.edgeDistance, EdgeDistance::verySmall);
    EXPECT_EQ((ScreenDeviceConfig{"ABC", true, Placement::topCenter, EdgeDistance::tiny}).windowIdentifier(), "screenDeviceConfigWindow-ABC");
    EXPECT_EQ(ScreenDeviceConfig::localizedName(Placement::bottomTrailing), "Bottom Right");
    EXPECT_EQ(ScreenDeviceConfig::localizedName(EdgeDistance::spaceless), "No Spacing");
    EXPECT_EQ(ScreenDeviceConfig::systemImage(Placement::centerTrailing), "arrow.right");
}

TEST(ScreenDeviceConfig, StoredObjectsDecodeOnlyWhenEveryMemberFits)
{
    struct Case {
        const char* json;
        bool decodes;
    };
    // Each refused row breaks one thing only: a value outside its set, a fraction, a wrong type or
    // a missing member. An unknown extra member does no harm, as the second row shows.
    const Case cases[] = {
        {R"({"uuidString":"U","displaysContents":true,"placement":1,"edgeDistance":16})", true},
        {R"({"uuidString":"U","displaysContents":true,"placement":1,"edgeDistance":16,"other":3})", true},
        {R"({"uuidString":"U","displaysContents":true,"placement":4,"edgeDistance":16})", false},
        {R"({"uuidString":"U","displaysContents":true,"placement":1,"edgeDistance":10})", false},
        {R"({"uuidString":"U","displaysContents":true,"placement":1.5,"edgeDistance":16})", false},
        {R"({"uuidString":"U","displaysContents":"yes","placement":1,"edgeDistance":16})", false},
        {R"({"displaysContents":true,"placement":1,"edgeDistance":16})", false},
        {R"({"uuidString":"U","displaysContents":true,"edgeDistance":16})", false},
        {R"({"uuidString":7,"displaysContents":true,"placement":1,"edgeDistance":16})", false},
    };
    for (const auto& c : cases) {
        // The brackets make the object an array element, so at(0) yields the QJsonValue that
        // fromJson is given.
        const auto value = QJsonDocument::fromJson(QByteArray("[") + c.json + "]").array().at(0);
        QString error;
        const auto config = ScreenDeviceConfig::fromJson(value, &error);
        EXPECT_EQ(config.has_value(), c.decodes) << c.json;
        if (!c.decodes) {
            // A refusal has to come with a reason, whichever member caused it.
            EXPECT_FALSE(error.isEmpty()) << c.json;
        }
    }
    // The error argument may be left out.
    const auto decoded = ScreenDeviceConfig::fromJson(
        QJsonDocument::fromJson(R"([{"uuidString":"U","displaysContents":true,"placement":1,"edgeDistance":16}])").array().at(0));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->placement, Placement::topCenter);
    EXPECT_EQ(decoded->edgeDistance, EdgeDistance::verySmall);
}

TEST(ScreenDeviceConfig, ListRoundTripsAndOneBadElementRefusesAll)
{
    const QList<ScreenDeviceConfig> configs = {{"A", true, Placement::bottomTrailing, EdgeDistance::veryLarge},
        {"B", false, Placement::centerLeading, EdgeDistance::spaceless}};
    const QByteArray data = ScreenDeviceConfig::encodeList(configs);
    // QJsonObject writes its keys in alphabetical order, whatever order they were inserted in, so
    // the bytes can be compared exactly.
    EXPECT_EQ(data, R"([{"displaysContents":true,"edgeDistance":168,"placement":8,"uuidString":"A"},)"
                    R"({"displaysContents":false,"edgeDistance":0,"placement":3,"uuidString":"B"}])");
    EXPECT_EQ(ScreenDeviceConfig::decodeList(data), configs);
    QString error;
    // The first element is valid and the second has the centre value 4. The result is empty, not a
    // list of one, and the error counts elements from 0.
    EXPECT_EQ(ScreenDeviceConfig::decodeList(R"([{"uuidString":"A","displaysContents":true,"placement":8,"edgeDistance":168},)"
                                             R"({"uuidString":"B","displaysContents":true,"placement":4,"edgeDistance":0}])", &error),
        std::nullopt);
    EXPECT_TRUE(error.contains("element 1")) << error.toStdString();
    EXPECT_EQ(ScreenDeviceConfig::decodeList("{}"), std::nullopt);
    EXPECT_EQ(ScreenDeviceConfig::decodeList("not json"), std::nullopt);
    // An empty array is a valid list of no settings, unlike the two inputs above, which are no
    // array at all.
    EXPECT_EQ(ScreenDeviceConfig::decodeList("[]"), QList<ScreenDeviceConfig>());
}

TEST(ScreenDevice, MeasuringTurnsTheDesktopIntoTheArrangementSpace)
{
    const QRect primary(0, 0, 1440, 900);
    struct Case {
        QRect geometry;
        QRectF frame;
    };
    // Desktop y grows downwards from the top, arrangement y upwards from the primary display's
    // bottom edge. The new y is therefore 900 - (y + height): 900 - (20 + 1080) = -200 in the
    // second row and 900 - (-1080 + 1080) = 900 in the last.
    const Case cases[] = {
        {QRect(0, 0, 1440, 900), QRectF(0, 0, 1440, 900)},
        {QRect(-1920, 20, 1920, 1080), QRectF(-1920, -200, 1920, 1080)}, // left and lower
        {QRect(1440, 0, 1920, 1080), QRectF(1440, -180, 1920, 1080)},    // right, tops aligned
        {QRect(0, -1080, 1920, 1080), QRectF(0, 900, 1920, 1080)},       // above
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenDevice::arrangementFrame(c.geometry, primary), c.frame) << c.geometry.x();
    // With the primary display elsewhere on the desktop, it is still the origin.
    EXPECT_EQ(ScreenDevice::arrangementFrame(QRect(1920, 0, 1440, 900), QRect(1920, 0, 1440, 900)), QRectF(0, 0, 1440, 900));

    // The second rectangle is the available area. It ends at 25 + 872 = 897, and the 3 left below
    // it do not count as a Dock.
    const ScreenDevice noDock = ScreenDevice::measured(QString("U"), "Panel", QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 872), primary);
    EXPECT_EQ(noDock.statusBarHeight, 27);
    EXPECT_EQ(noDock.dockHeight, 0) << "a difference of exactly 3";
    // Here the available area ends at 825, so 900 - 825 = 75 is the Dock.
    const ScreenDevice dock = ScreenDevice::measured(QString("U"), "Panel", QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 800), primary);
    EXPECT_EQ(dock.dockHeight, 75);
    EXPECT_EQ(dock.uiResolution(), QString("1440") + QChar(0x00D7) + "900");
    EXPECT_TRUE(dock.isPrimary());

    // The capture has to exist before the call that logs. A missing identifier and an empty name
    // together give one fault line, and both get placeholder texts.
    testsupport::LogCapture log;
    const ScreenDevice anonymous = ScreenDevice::measured(std::nullopt, "", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), primary);
    EXPECT_EQ(anonymous.screenIdentifier, "unknown_uuid_string");
    EXPECT_EQ(anonymous.uiName, "unknown_screen");
    EXPECT_EQ(log.lines("io.glyphary.ostrel.ScreenDevice", "fault").size(), 1) << log.messages().join('\n').toStdString();
}

TEST(ScreenDevice, IdentityIsTheIdentifierAndJsonKeepsAllButTheNotch)
{
    const ScreenDevice a("ID", "One", QRectF(0, 0, 100, 100), 27, 0);
    // Everything but the identifier differs from the first record, so equality can rest on nothing
    // else. The hash has to agree, or equal records would be missed in a QHash or QSet.
    const ScreenDevice b("ID", "Two", QRectF(-1440, 0, 1440, 900), 30, 80);
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // Being off the origin in one direction is enough: (0, 1) here and (-1440, 0) below.
    EXPECT_FALSE(ScreenDevice("X", "", QRectF(0, 1, 10, 10), 0, 0).isPrimary());
    EXPECT_FALSE(b.isPrimary());

    ScreenDevice notched("N", "Notched", QRectF(-1440, 12.5, 1512, 982), 39, 76, QRectF(660, 950, 190, 32));
    const QJsonObject json = notched.toJson();
    EXPECT_FALSE(json.contains("topNotchFrame"));
    // The frame is stored as two pairs, position then size, and the fraction 12.5 survives.
    EXPECT_EQ(QJsonDocument(json.value("frame").toArray()).toJson(QJsonDocument::Compact), "[[-1440,12.5],[1512,982]]");
    const auto back = ScreenDevice::fromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->screenIdentifier, "N");
    EXPECT_EQ(back->uiName, "Notched");
    EXPECT_EQ(back->frame, notched.frame);
    EXPECT_EQ(back->statusBarHeight, 39);
    EXPECT_EQ(back->dockHeight, 76);
    // The notch was never written, so it reads back as absent although the source record had one.
    EXPECT_EQ(back->topNotchFrame, std::nullopt);
    QJsonObject missing = json;
    missing.remove("dockHeight");
    EXPECT_EQ(ScreenDevice::fromJson(missing), std::nullopt);
    QJsonObject badFrame = json;
    // Two plain numbers are not the pair of pairs, and one bad member refuses the whole record.
    badFrame.insert("frame", QJsonArray{1, 2});
    EXPECT_EQ(ScreenDevice::fromJson(badFrame), std::nullopt);
}
