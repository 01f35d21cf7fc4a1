/*
 * Checks how a grid resolution, an item frame and its size constraints pass to and from JSON. The
 * resolution is written as an object with a single key naming the case, and the constraints nest
 * that object under "gridResolution", so its decoding errors surface in theirs. Failed decoding
 * yields an empty optional with a reason; in the two fromJson functions that reason goes to the
 * log, which the tests capture and count. Sizes and positions are kept as given, with no range
 * checks.
 */
#include "Ostrel/Panels/GridItemFrame.h"
#include "Ostrel/Panels/GridItemFrameConstraints.h"
#include "Ostrel/Style/GridResolution.h"

#include "TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// Anything but a JSON object, malformed text included, comes out of here as an empty object. Tests
// of such input must therefore build a QJsonValue themselves or hand raw bytes to fromJson.
QJsonValue json(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }
} // namespace

TEST(GridResolution, RawValuesTimesAndRandomSizes)
{
    EXPECT_EQ(rawValue(GridResolution::x10), 10);
    EXPECT_EQ(rawValue(GridResolution::x16), 16);
    EXPECT_EQ(gridResolutionFromRawValue(10), GridResolution::x10);
    EXPECT_EQ(gridResolutionFromRawValue(16), GridResolution::x16);
    EXPECT_FALSE(gridResolutionFromRawValue(12));
    // A fractional value is refused rather than truncated to 10.
    EXPECT_FALSE(gridResolutionFromRawValue(10.5));
    // The sign of the multiplier is dropped: 16 times -3 gives 48, so a size can't turn negative.
    EXPECT_EQ(times(GridResolution::x16, -3), 48);
    EXPECT_EQ(times(GridResolution::x10, 0), 0);
    EXPECT_EQ(times(GridResolution::x16, 2), 32);
    // Equal bounds leave one possible multiplier, which makes the random result exact: 3 * 16 = 48
    // both ways.
    EXPECT_EQ(randomSize(GridResolution::x16, 3, 3), QSizeF(48, 48));
    // Random output needs many draws. Multipliers 1 to 4 put x between 10 and 40, and y must be a
    // whole multiple of 10.
    for (int i = 0; i < 50; ++i) {
        const QPointF p = randomLocation(GridResolution::x10, 1, 4);
        EXPECT_GE(p.x(), 10);
        EXPECT_LE(p.x(), 40);
        EXPECT_EQ(std::fmod(p.y(), 10.0), 0);
    }
}

// The resolution's decoding with its reason, as the frame records report it.
std::optional<GridResolution> decodeGridResolution(const QJsonValue& value, const QString& codingPath, QString* error)
{
    // An empty path becomes an empty list, not a list holding one empty element. The qualifier
    // picks the library's function rather than this wrapper of the same name.
    const GridResolutionDecoding decoded = ostrel::decodeGridResolution(value, codingPath.isEmpty() ? QStringList{} : QStringList{codingPath});
    // On success the caller's string is left as it was, and callers that don't need the reason may
    // pass null.
    if (error && decoded.error) *error = decoded.error->debugDescription;
    return decoded.value;
}

TEST(GridResolution, DecodesExactlyOneKnownKeyHoldingAnObject)
{
    struct Case { const char* json; std::optional<GridResolution> expected; const char* error; };
    // Unknown keys are not counted: "x10" beside "other" is one known key and decodes, while "x12"
    // alone is none and fails with the same message as two. The value must be an object, but what
    // it holds is ignored; null fails just as 5 does.
    const Case cases[] = {
        {R"({"x10": {}})", GridResolution::x10, nullptr},
        {R"({"x16": {"ignored": 1}})", GridResolution::x16, nullptr},
        {R"({"x10": {}, "other": 3})", GridResolution::x10, nullptr},
        {R"({})", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"x10": {}, "x16": {}})", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"x12": {}})", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"x10": 5})", std::nullopt, "Expected to decode a keyed container but found something else."},
        {R"({"x10": null})", std::nullopt, "Expected to decode a keyed container but found something else."},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(decodeGridResolution(json(c.json), QStringLiteral("r"), &error), c.expected) << c.json;
        if (c.error) {
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << c.json << " gave " << error.toStdString();
        }
    }
    QString error;
    // The bare number 10 is a raw value, not the encoded form, so decoding refuses it even though
    // gridResolutionFromRawValue accepts it.
    EXPECT_FALSE(decodeGridResolution(QJsonValue(10), {}, &error));
    EXPECT_FALSE(error.isEmpty());
    for (const GridResolution r : {GridResolution::x10, GridResolution::x16}) {
        // Encoding must write one key and no more, since decoding rejects an object with two known
        // ones.
        EXPECT_EQ(encode(r).keys(), QStringList{codingKey(r)});
        EXPECT_EQ(decodeGridResolution(encode(r), {}, nullptr), r);
    }
}

TEST(GridItemFrame, RoundTripsThroughJsonIncludingNegativeAndFractionalValues)
{
    // Comparing parsed objects keeps key order and white space out of the check. The location is
    // an array with x first, then y.
    EXPECT_EQ(QJsonDocument::fromJson(GridItemFrame(120, 80, {40, 20}).toJson()).object(),
        json(R"({"width": 120, "height": 80, "location": [40, 20]})").toObject());
    // These fractions are sums of powers of two, so a double holds them exactly and plain equality
    // is fair after the trip through text.
    for (const GridItemFrame& frame : {GridItemFrame(120, 80, {40, 20}), GridItemFrame(12.25, 0.5, {-33.75, -0.125}), GridItemFrame(0, 0, {})}) {
        const auto back = GridItemFrame::fromJson(frame.toJson());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width(), frame.width());
        EXPECT_EQ(back->height(), frame.height());
        EXPECT_EQ(back->location(), frame.location());
    }
    const auto extra = GridItemFrame::decode(json(R"({"width": 1, "height": 2, "location": [3, 4, 5], "colour": "red"})"));
    ASSERT_TRUE(extra) << "unknown keys and a third coordinate are ignored";
    EXPECT_EQ(extra->location(), QPointF(3, 4));
}

TEST(GridItemFrame, MalformedInputGivesNoRecordAndALogLine)
{
    struct Case { const char* json; const char* reason; };
    // A missing key, a null and a wrong type give three different reasons. The string "120" is not
    // converted to a number, and a location needs at least two numbers in an array.
    const Case cases[] = {
        {R"({"width": 120, "height": 80})", "key not found: no value for 'location'"},
        {R"({"width": "120", "height": 80, "location": [0, 0]})", "type mismatch at 'width'"},
        {R"({"width": 120, "height": null, "location": [0, 0]})", "value not found: 'height' is null"},
        {R"({"width": 120, "height": 80, "location": [1]})", "'location'"},
        {R"({"width": 120, "height": 80, "location": {"x": 1, "y": 2}})", "'location'"},
        {R"({"width": 120, "height": 80, "location": ["1", 2]})", "'location'"},
        {R"([120, 80])", "expected an object"},
        {R"({"width": 120,)", "malformed JSON"},
        {"", "malformed JSON"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case makes the count below belong to this input alone.
        testsupport::LogCapture log;
        // The bytes go in unparsed, because json() would turn the array and the broken text into
        // empty objects and hide what is tested here.
        EXPECT_FALSE(GridItemFrame::fromJson(QByteArray(c.json))) << c.json;
        const QStringList lines = log.lines(QStringLiteral("io.glyphary.ostrel.GridItemFrame"), QStringLiteral("error"));
        // This has to stop the test on failure, as first() below needs a line to read.
        ASSERT_EQ(lines.size(), 1) << c.json;
        EXPECT_TRUE(lines.first().contains(QString::fromUtf8(c.reason))) << lines.first().toStdString();
    }
}

TEST(GridItemFrameConstraints, RoundTripsUnchangedEvenWhenTheMinimumExceedsTheMaximum)
{
    // The minimum width of 200 exceeds the maximum of 100 and the minimum height is negative. The
    // record neither swaps, clamps nor rejects them, so code using the limits can't assume they
    // are ordered.
    const GridItemFrameConstraints odd(GridResolution::x16, 200, 100, -5, 32.5);
    const QJsonObject encoded = odd.encode();
    EXPECT_EQ(encoded.value(QStringLiteral("gridResolution")).toObject().keys(), QStringList{QStringLiteral("x16")});
    const auto back = GridItemFrameConstraints::fromJson(odd.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gridResolution(), GridResolution::x16);
    EXPECT_EQ(back->minWidth(), 200);
    EXPECT_EQ(back->maxWidth(), 100);
    EXPECT_EQ(back->minHeight(), -5);
    EXPECT_EQ(back->maxHeight(), 32.5);
}

TEST(GridItemFrameConstraints, EveryKeyIsRequiredAndTheResolutionMustDecode)
{
    const char* complete = R"({"gridResolution": {"x10": {}}, "minWidth": 10, "maxWidth": 100, "minHeight": 20, "maxHeight": 200})";
    // Proves the full text decodes, so a failure in the loop can come only from the key removed
    // there.
    ASSERT_TRUE(GridItemFrameConstraints::fromJson(complete));
    for (const char* key : {"gridResolution", "minWidth", "maxWidth", "minHeight", "maxHeight"}) {
        QJsonObject without = json(complete).toObject();
        without.remove(QString::fromLatin1(key));
        QString error;
        // The caller's path prefix, here "item", is where the record sits in a larger document;
        // the reason must still name the missing key.
        EXPECT_FALSE(GridItemFrameConstraints::decode(without, QStringLiteral("item"), &error)) << key;
        EXPECT_TRUE(error.contains(QString::fromLatin1(key))) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(GridItemFrameConstraints::decode(
        json(R"({"gridResolution": {"x10": {}, "x16": {}}, "minWidth": 10, "maxWidth": 100, "minHeight": 20, "maxHeight": 200})"),
        QStringLiteral("item"), &error));
    // The path grows as decoding goes down, from "item" to "item.gridResolution", and the nested
    // reason is passed on unchanged.
    EXPECT_TRUE(error.contains(QStringLiteral("item.gridResolution"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("Invalid number of keys found, expected one."))) << error.toStdString();
    testsupport::LogCapture log;
    EXPECT_FALSE(GridItemFrameConstraints::fromJson(R"({"gridResolution": 16})"));
    // The constraints log under the frame's category. The resolution is wrong and four keys are
    // missing, yet one line appears, as decoding reports a single reason.
    EXPECT_EQ(log.lines(QStringLiteral("io.glyphary.ostrel.GridItemFrame"), QStringLiteral("error")).size(), 1);
}
