/*
 * Checks location permission, the lookup of a place name for a location, and the zoom levels of a
 * map. The lookup takes a geocoder as a function, so most cases pass a canned one that answers at
 * once and then read the completion and the log; the last case uses the default and has to run the
 * event loop. Zoom levels are tested as numbers, as regions and as JSON.
 */
#include "Ostrel/Foundation/Location/LocationHelpers.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
const QString category = QStringLiteral("io.glyphary.ostrel.Extension CLLocation");

// Builds a geocoder that ignores the location and answers before it returns. The answer is
// captured by value, so it outlives the arguments given here.
ReverseGeocoder answering(std::optional<QString> error, QList<Placemark> places)
{
    return [=](const Location&, GeocoderAnswer answer) { answer(error, places); };
}
} // namespace

TEST(Location, AuthorizationStatusesAreWrittenAndJudged)
{
    struct Row { int raw; const char* written; bool granted; };
    // Only 3 and 4 grant access. Numbers without a status, such as 7 and -1, are refused and write
    // nothing.
    for (const Row& row : {Row{0, "notDetermined\n", false}, Row{1, "restricted\n", false}, Row{2, "denied\n", false},
             Row{3, "authorized\n", true}, Row{4, "authorizedWhenInUse\n", true}, Row{7, "", false}, Row{-1, "", false}}) {
        QString text;
        QTextStream out(&text);
        EXPECT_EQ(accessGranted(row.raw, &out), row.granted) << row.raw;
        EXPECT_EQ(text, row.written) << row.raw;
    }
}

TEST(Location, ReverseGeocodingDeliversOnceAndLogs)
{
    testsupport::LogCapture capture;
    Placemark berlin{"Berlin", "Berlin", "Germany"};
    std::optional<Placemark> delivered;
    int calls = 0;
    auto completion = [&](std::optional<Placemark> place) { ++calls; delivered = place; };

    // An error does not discard the place that came with it: the error is logged and Berlin is
    // still delivered.
    placemark({}, completion, answering(QString("The operation couldn’t be completed."), {berlin}));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->locality, "Berlin");
    EXPECT_EQ(capture.lines(category, "error"), QStringList{"The operation couldn’t be completed."});

    capture.clear();
    placemark({}, completion, answering(std::nullopt, {}));
    EXPECT_EQ(calls, 2);
    // The variable still held Berlin from the first call, so this shows that the completion ran
    // with an empty value.
    EXPECT_FALSE(delivered);
    EXPECT_EQ(capture.lines(category, "error"), QStringList{"No Placemark for Location."});

    // A geocoder that answers twice still reaches the completion once.
    capture.clear();
    placemark({}, completion, [](const Location&, GeocoderAnswer answer) { answer(std::nullopt, {}); answer(std::nullopt, {}); });
    EXPECT_EQ(calls, 3);

    // Offline there is no service: the answer comes on the next turn of the loop, empty, and says why.
    capture.clear();
    placemark({{52.5, 13.4}}, completion);
    EXPECT_EQ(calls, 3);
    // The completion writes to local variables by reference, so the test must wait for the late
    // answer before it ends.
    EXPECT_TRUE(testsupport::waitUntil([&] { return calls == 4; }));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(capture.lines(category, "error").size(), 2);
    EXPECT_EQ(capture.lines(category, "error").last(), "No Placemark for Location.");
}

TEST(Location, LeastDescriptiveLandmark)
{
    // The first field present wins, in the order locality, region in the middle, country; with
    // none of them there is no answer.
    EXPECT_EQ(Placemark({"Köln", "NRW", "Germany"}).leastDescriptiveLandmark(), "Köln");
    EXPECT_EQ(Placemark({std::nullopt, "NRW", "Germany"}).leastDescriptiveLandmark(), "NRW");
    EXPECT_EQ(Placemark({std::nullopt, std::nullopt, "Germany"}).leastDescriptiveLandmark(), "Germany");
    EXPECT_FALSE(Placemark().leastDescriptiveLandmark());
}

TEST(MapZoom, LevelsRegionsAndCoding)
{
    ASSERT_EQ(allMapZooms().size(), 11);
    EXPECT_EQ(allMapZooms().first(), MapZoom::level1);
    EXPECT_EQ(rawValue(MapZoom::level2), 0.0025);
    const CoordinateRegion region = makeMKCoordinateRegion({{52.5, 13.4}}, MapZoom::level6);
    EXPECT_EQ(region.center, (Coordinate{52.5, 13.4}));
    // The raw value of the level serves as the span in both directions; for level6 it is 1.0.
    EXPECT_EQ(region.latitudeDelta, 1.0);
    EXPECT_EQ(region.longitudeDelta, 1.0);

    EXPECT_EQ(decodedMapZoom(QJsonValue(0.5)), MapZoom::level5);
    QString error;
    // Values must match a level exactly; 0.3 is not moved to a neighbour such as 0.5.
    EXPECT_FALSE(decodedMapZoom(QJsonValue(0.3), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(decodedMapZoom(QJsonValue("0.5")));
    // QJsonDocument takes an array or an object at the top, so the bare number is wrapped in an
    // array.
    EXPECT_EQ(QJsonDocument(QJsonArray{encoded(MapZoom::level11)}).toJson(QJsonDocument::Compact), "[64]");
    EXPECT_EQ(mapZoomFromRawValue(64), MapZoom::level11);
    EXPECT_FALSE(mapZoomFromRawValue(NAN));
}
