/*
 * Checks the two grid step sizes, their stored JSON form and the view that draws the grid in four
 * layers. The value tests cover conversion, multiples, random sizes and decoding errors with their
 * paths. The view tests first check layer size, pattern and look through static functions, then
 * flip the flag on a real view. For that flip the Animator test mode must already exist, since the
 * test reads the requests recorded under each layer's name.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/GridPatternView.h"
#include "Ostrel/Style/GridResolution.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

TEST(GridResolution, RawValuesStepsAndRandomSizes)
{
    EXPECT_EQ(rawValue(GridResolution::x10), 10);
    EXPECT_EQ(rawValue(GridResolution::x16), 16);
    EXPECT_EQ(gridResolutionFromRawValue(16), GridResolution::x16);
    // Only exact values match: 16.5 is not rounded, -10 does not lose its sign, and NaN equals
    // nothing.
    for (double bad : {0.0, 12.0, 16.5, -10.0, std::nan("")}) EXPECT_FALSE(gridResolutionFromRawValue(bad)) << bad;
    // A negative count is taken by its size, 16 * 3 = 48, whereas a random location further down
    // keeps the sign and gives -20.
    EXPECT_EQ(times(GridResolution::x16, -3), 48);
    EXPECT_EQ(times(GridResolution::x10, 0), 0);
    EXPECT_EQ(times(GridResolution::x16, 2), 32);
    // Equal bounds leave one possible result, 3 * 16 = 48, which makes a random function testable
    // by equality.
    EXPECT_EQ(randomSize(GridResolution::x16, 3, 3), QSizeF(48, 48));
    EXPECT_EQ(randomLocation(GridResolution::x10, -2, -2), QPointF(-20, -20));
    for (int i = 0; i < 50; ++i) {
        const QSizeF s = randomSize(GridResolution::x10, 1, 4);
        // Both bounds are included, so 1 to 4 steps of 10 give 10, 20, 30 or 40. The remainder
        // check rules out values between steps.
        EXPECT_TRUE(s.width() >= 10 && s.width() <= 40 && std::fmod(s.width(), 10) == 0) << s.width();
        EXPECT_TRUE(s.height() >= 10 && s.height() <= 40 && std::fmod(s.height(), 10) == 0) << s.height();
    }
}

TEST(GridResolution, CodedAsOneKeyHoldingAnEmptyObject)
{
    EXPECT_EQ(QJsonDocument(encode(GridResolution::x16)).toJson(QJsonDocument::Compact), R"({"x16":{}})");
    EXPECT_EQ(QJsonDocument(encode(GridResolution::x10)).toJson(QJsonDocument::Compact), R"({"x10":{}})");
    struct Case { const char* json; std::optional<GridResolution> value; const char* error; };
    // Only the known keys are counted, and case matters: "other" is ignored, while "X10" counts as
    // no key at all. Exactly one must be present and hold an object, whose contents are ignored.
    const Case cases[] = {
        {R"({"x10": {}})", GridResolution::x10, nullptr},
        {R"({"x16": {"anything": 1}})", GridResolution::x16, nullptr},
        {R"({"x10": {}, "other": 3})", GridResolution::x10, nullptr},
        {R"({})", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"x10": {}, "x16": {}})", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"x10": 5})", std::nullopt, "Expected to decode a keyed container but found something else."},
        {R"({"X10": {}})", std::nullopt, "Invalid number of keys found, expected one."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The second argument is the path that leads to this value, and errors must keep it at the
        // front.
        const auto decoded = decodeGridResolution(QJsonDocument::fromJson(c.json).object(), {QStringLiteral("gridResolution")});
        EXPECT_EQ(decoded.value, c.value);
        if (c.error) {
            // The lines below dereference the error, so a missing one has to end the test here.
            ASSERT_TRUE(decoded.error);
            EXPECT_EQ(decoded.error->kind, GridResolutionDecodingError::Kind::typeMismatch);
            EXPECT_EQ(decoded.error->debugDescription.toStdString(), c.error);
            EXPECT_EQ(decoded.error->codingPath.first(), "gridResolution");
        } else {
            EXPECT_FALSE(decoded.error);
        }
    }
    // The nested failure names the key it failed under.
    EXPECT_EQ(decodeGridResolution(QJsonDocument::fromJson(R"({"x10": 5})").object()).error->codingPath, QStringList{"x10"});
    EXPECT_TRUE(decodeGridResolution(QJsonValue(16)).error) << "a bare number is not the stored form";
}

TEST(GridPatternView, LayersAreTheSmallestEvenMultipleOfTheOvershoot)
{
    struct Case { double width; double overshoot; double layerWidth; };
    // The count of overshoots that covers the width is rounded up to an even number: 100 / 32
    // needs 4, giving 128. 70 / 32 would be covered by 3, but 3 is odd, so it also becomes 4. 64
    // is exactly 2 and stays.
    const Case cases[] = {{100, 32, 128}, {70, 32, 128}, {64, 32, 64}, {0, 32, 0}, {33, 16, 64}};
    for (const auto& c : cases) EXPECT_EQ(GridPatternView::layerSize({c.width, 10}, c.overshoot).width(), c.layerWidth) << c.width;
    // Width and height are worked out separately, and here both come to 4 * 32.
    EXPECT_EQ(GridPatternView::layerSize({100, 70}, 32), QSizeF(128, 128));
    // A zero, negative or NaN overshoot draws nothing instead of dividing by zero.
    for (double bad : {0.0, -4.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(GridPatternView::layerSize({100, 70}, bad).isEmpty()) << bad;
}

TEST(GridPatternView, PatternsAndLayerLooks)
{
    using L = GridPatternView::Level;
    using P = images::Pattern;
    EXPECT_EQ(GridPatternView::pattern(GridResolution::x16, L::primary), P::grid16RectPrimary);
    EXPECT_EQ(GridPatternView::pattern(GridResolution::x16, L::quaternary), P::grid16RectQuaternary);
    EXPECT_EQ(GridPatternView::pattern(GridResolution::x10, L::secondary), P::grid10RectSecondary);
    EXPECT_EQ(GridPatternView::pattern(GridResolution::x10, L::tertiary), P::grid10RectTertiary);
    // The last argument is the layer's progress: 0 is transparent with a blur of 4, and 1 is
    // opaque and sharp, so a layer fades in while it comes into focus.
    const auto hidden = GridPatternView::layerLook(GridResolution::x10, L::primary, Color::system(SystemColor::red), 0);
    EXPECT_EQ(hidden.opacity, 0);
    EXPECT_EQ(hidden.blurRadius, 4);
    const auto shown = GridPatternView::layerLook(GridResolution::x10, L::primary, Color::system(SystemColor::red), 1);
    EXPECT_EQ(shown.opacity, 1);
    EXPECT_EQ(shown.blurRadius, 0);
}

TEST(GridPatternView, FlippingTheFlagAnimatesEachLayerWithItsOwnAnimation)
{
    Animator::TestMode testMode;
    const Color c = Color::system(SystemColor::gray);
    // The four animations follow the order of the layers, from primary to quaternary, and the
    // third is left empty on purpose to test a layer without one.
    GridPatternView view(GridResolution::x16, 32, c, c, c, c, false, AnimationSpec::easeIn(0.2), AnimationSpec::easeOut(0.3), std::nullopt,
        AnimationSpec::linear(0.5));
    view.resize(100, 70);
    EXPECT_EQ(maxAlpha(render(&view), view.rect()), 0) << "hidden layers draw nothing";
    view.setAnimationValue(true);
    ASSERT_TRUE(Animator::lastRequest("primaryLayer"));
    EXPECT_EQ(Animator::lastRequest("primaryLayer")->motion, AnimationSpec::easeIn(0.2));
    EXPECT_EQ(Animator::lastRequest("secondaryLayer")->motion, AnimationSpec::easeOut(0.3));
    EXPECT_FALSE(Animator::lastRequest("tertiaryLayer")->motion) << "a layer without animation switches at once";
    EXPECT_EQ(Animator::lastRequest("quaternaryLayer")->motion, AnimationSpec::linear(0.5));
    // Without an animation this layer is at its end before the clock moves.
    EXPECT_EQ(view.layerProgress(GridPatternView::Level::tertiary), 1);
    const QImage shown = render(&view);
    EXPECT_GT(maxAlpha(shown, view.rect()), 0) << "the grid lines appear";

    // With reduced motion every layer switches at once.
    Animator::clearRequests();
    // Reduced motion has to be set before the flip, because the flip is what makes the requests
    // checked below.
    setEnvironment(&view, ColorScheme::light, ControlActiveState::key, true);
    view.setAnimationValue(false);
    for (const char* label : {"primaryLayer", "secondaryLayer", "tertiaryLayer", "quaternaryLayer"})
        EXPECT_FALSE(Animator::lastRequest(label)->motion) << label;
    // All four layers must be back at zero progress for the image to be empty, again without
    // moving the clock.
    EXPECT_EQ(maxAlpha(render(&view), view.rect()), 0);
}
