/*
 * Checks that an animation's progress can be recorded frame by frame and drawn as a curve. A
 * hand-stepped animation driver replaces real time, so a test decides how many frames pass and can
 * compare each sample with the value the motion predicts. Recording starts when the watched view
 * is shown and feeds samples to a recorder, whose change signal arrives later through the event
 * loop. The last two tests follow those samples into a path, a time label and rendered pixels.
 */
#include "Ostrel/Panels/AnimationLiveCurveRenderDemoView.h"
#include "Ostrel/Panels/AnimationRecorder.h"
#include "Ostrel/Panels/AnimationRecorderWrapper.h"
#include "Ostrel/Panels/RenderedAnimationCurveShape.h"

#include "../LookSupport.h"

#include <QAnimationDriver>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// Qt's animations follow this clock while it is installed: each step is one 16 ms frame.
class SteppingDriver : public QAnimationDriver {
public:
    // Installing replaces Qt's own animation timing for as long as this object lives, so a test
    // needs just one at a time and must create it before the animation starts.
    SteppingDriver() { install(); }
    ~SteppingDriver() override { uninstall(); }
    qint64 elapsed() const override { return m_elapsed; }
    double seconds() const { return m_elapsed / 1000.0; }
    void step(int frames)
    {
        // Animations start on a turn of the event loop.
        QCoreApplication::processEvents();
        for (int i = 0; i < frames; ++i) {
            // The clock must move before advance(), because the animations read elapsed() during
            // that call.
            m_elapsed += 16;
            advance();
            // Delivers what the frame queued, such as change signals, before the next frame
            // begins.
            QCoreApplication::processEvents();
        }
    }

private:
    qint64 m_elapsed = 0;
};
} // namespace

TEST(AnimationRecorder, RecordsEveryFrameOfTheCurveItWasGiven)
{
    // The last field is the least peak value: 1.0 for curves that only have to arrive, 1.05 for
    // the spring, which must swing past its target.
    struct Case { const char* name; AnimationSpec motion; double overshootAtLeast; };
    const Case cases[] = {
        {"linear", AnimationSpec::linear(1.0), 1.0},
        {"ease in and out", AnimationSpec::easeInOut(0.5), 1.0},
        {"timing curve", AnimationSpec::timingCurve(0.87, 0, 0.13, 1, 0.8), 1.0},
        {"bouncy spring", AnimationSpec::spring(0.5, 0.4), 1.05},
    };
    for (const auto& c : cases) {
        SteppingDriver driver;
        QWidget view;
        AnimationRecorder recorder;
        double started = 0;
        // Samples are stamped with the driver's time, so they can be compared with the motion's
        // own progress. Real time would not match the stepped frames.
        recorder.setClock([&] { return driver.seconds(); });
        recordAnimationData(&view, &recorder, [&] { return c.motion; });
        EXPECT_TRUE(recorder.data().isEmpty()) << "nothing before the view shows";
        view.show();
        started = driver.seconds();
        // Enough frames to finish, with three to spare: a duration of 1.0 s gives ceil(62.5) + 3 =
        // 66 frames, or 1.056 s.
        driver.step(int(std::ceil(c.motion.duration / 0.016)) + 3);
        const auto data = recorder.data();
        ASSERT_GE(data.size(), int(c.motion.duration / 0.016) - 1) << c.name << ": one sample a frame";
        double highest = 0;
        for (const auto& sample : data) {
            const double expected = c.motion.progress(sample.time - started);
            // A closing sample of exactly 1 at or after the full duration is left out, since a
            // spring's formula need not give exactly 1 there.
            if (sample.value != 1.0 || sample.time - started < c.motion.duration) {
                EXPECT_NEAR(sample.value, expected, 0.02) << c.name << " at " << sample.time - started;
            }
            highest = std::max(highest, sample.value);
        }
        EXPECT_EQ(data.last().value, 1.0) << c.name << " ends at 1";
        EXPECT_GE(highest, c.overshootAtLeast) << c.name;
        // The tolerance is about three frames of 16 ms.
        EXPECT_NEAR(data.last().time - data.first().time, c.motion.duration, 0.05) << c.name;
        for (int i = 1; i < data.size(); ++i) EXPECT_GE(data[i].time, data[i - 1].time);
    }
}

TEST(AnimationRecorder, TellsOfEachSampleLaterAndRecordsOnlyOnce)
{
    AnimationRecorder recorder;
    QSignalSpy changes(&recorder, &AnimationRecorder::dataChanged);
    QList<int> seen;
    // Reads the recorder while the signal is being delivered, to show how many samples a listener
    // finds at that moment.
    QObject::connect(&recorder, &AnimationRecorder::dataChanged, [&] { seen << int(recorder.data().size()); });
    recorder.record(0.25);
    recorder.record(0.5);
    EXPECT_EQ(changes.count(), 0) << "never during the update that produced the sample";
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 2);
    // Both signals arrive after both samples were stored, so each listener call already sees two.
    // A listener must not assume one new sample per signal.
    EXPECT_EQ(seen, (QList<int>{2, 2}));

    SteppingDriver driver;
    QWidget view;
    AnimationRecorder shown;
    auto* wrapper = recordAnimationData(&view, &shown, [] { return AnimationSpec::linear(0.1); });
    view.show();
    // Ten frames are 160 ms, longer than the 100 ms animation, so the count taken next is final.
    driver.step(10);
    const int samples = shown.data().size();
    EXPECT_TRUE(wrapper->trigger());
    view.hide();
    view.show();
    driver.step(10);
    EXPECT_EQ(shown.data().size(), samples) << "a second showing records nothing new";

    AnimationRecorder cut;
    auto* gone = new QWidget;
    recordAnimationData(gone, &cut, [] { return AnimationSpec::linear(1.0); });
    gone->show();
    // Five frames are 80 ms of a one second animation, so the view is deleted while it is still
    // running.
    driver.step(5);
    const int before = cut.data().size();
    EXPECT_GT(before, 0);
    delete gone;
    driver.step(20);
    EXPECT_EQ(cut.data().size(), before) << "the animation ends with its view";
}

TEST(RenderedAnimationCurveShape, MapsTimeAcrossAndValueUp)
{
    // Time 2.0 to 3.0 spans x from 10 to 210, and value 0 to 1 spans y from 120 up to 20. So (2.5,
    // 0.5) lands on (110, 70), and 1.2 on y = 120 - 120 = 0, above the frame's top at 20.
    const QRectF frame(10, 20, 200, 100);
    EXPECT_TRUE(RenderedAnimationCurveShape({}).path(frame).isEmpty());
    const QPainterPath path = RenderedAnimationCurveShape({{2.0, 0.0}, {2.5, 0.5}, {3.0, 1.2}}).path(frame);
    // The first sample lies on the starting corner, which the path does not repeat.
    ASSERT_EQ(path.elementCount(), 3);
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(10, 120)) << "starts at the bottom-left corner";
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(110, 70));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(210, 0)) << "an overshoot leaves the frame at the top";
    // Two samples at the same instant have a span of zero, which must not be used as a divisor
    // when time is scaled to x.
    const QPainterPath still = RenderedAnimationCurveShape({{4.0, 0.3}, {4.0, 1.0}}).path(frame);
    for (int i = 0; i < still.elementCount(); ++i) EXPECT_EQ(still.elementAt(i).x, 10) << "one instant stands on the left edge";
}

TEST(AnimationLiveCurveRenderDemoView, DrawsTheCurveAndItsSpanLive)
{
    using S = AnimationRecorder::Sample;
    EXPECT_EQ(AnimationLiveCurveRenderDemoView::spanText({}), QStringLiteral("0.0"));
    // The span is rounded to two decimals, 0.349 to 0.35 and 0.125 to 0.13, while a whole second
    // still keeps one decimal.
    EXPECT_EQ(AnimationLiveCurveRenderDemoView::spanText({S{1.0, 0}, S{1.349, 1}}), QStringLiteral("0.35"));
    EXPECT_EQ(AnimationLiveCurveRenderDemoView::spanText({S{1.0, 0}, S{2.0, 1}}), QStringLiteral("1.0"));
    EXPECT_EQ(AnimationLiveCurveRenderDemoView::spanText({S{0.0, 0}, S{0.125, 1}}), QStringLiteral("0.13"));

    SteppingDriver driver;
    AnimationLiveCurveRenderDemoView demo([] { return AnimationSpec::linear(0.5); });
    demo.animationRecorder()->setClock([&] { return driver.seconds(); });
    EXPECT_FALSE(demo.hasRecordedCurve());
    demo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&demo));
    // There is a curve as soon as the view is shown, before the driver has been stepped.
    EXPECT_TRUE(demo.hasRecordedCurve());
    EXPECT_EQ(demo.curveView()->size(), QSize(200, 200));
    // 40 frames are 640 ms, past the end of the 500 ms motion.
    driver.step(40);
    QCoreApplication::processEvents();
    EXPECT_EQ(demo.spanLabel()->text(), QStringLiteral("0.5"));
    // A linear curve runs along the diagonal: the curve's colour in the middle, the material on both sides of it.
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        looksupport::setEnvironment(&demo, scheme);
        const QImage image = demo.curveView()->grab().toImage();
        const QColor curve = AnimationLiveCurveRenderDemoView::curveColor(resolveEnvironment(&demo)).resolve(&demo);
        // Comparing lightness alone lets the same thresholds serve the light and the dark scheme.
        auto distance = [&](QPoint p) { return std::abs(image.pixelColor(p).lightness() - curve.lightness()); };
        // Halfway across, the curve is near the middle height.
        int closest = 0;
        for (int y = 1; y < 200; ++y)
            if (distance({100, y}) < distance({100, closest})) closest = y;
        EXPECT_LT(distance({100, closest}), distance({40, 40}) / 2) << "the curve stands out from the material";
        EXPECT_NEAR(closest, 100, 10) << "the curve crosses the middle";
        // The curve runs from the bottom left to the top right, along x + y = 200. The points (40,
        // 40) and (160, 160) lie well off it on opposite sides, so curve colour there would mean a
        // filled area or a wrong slope.
        EXPECT_GT(distance({40, 40}), 60) << "nothing above the diagonal";
        EXPECT_GT(distance({160, 160}), 60) << "nothing below it";
    }
}
