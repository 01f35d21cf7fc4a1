#pragma once
// Draws the curve of an animation live while it runs: a 200 x 200 frame on the
// thin depth material in which the recording is stroked in white (in the
// label colour in the light scheme, whose thin material is near white), and below
// it the recorded span in seconds (to hundredths). The recording starts when
// the view first shows and is kept for the view's life.
#include "Ostrel/Panels/AnimationRecorder.h"
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/MonospacedDigitsLabel.h"

#include <QWidget>
#include <functional>

namespace ostrel {

class AnimationRecorderWrapper;

class AnimationLiveCurveRenderDemoView : public QWidget {
    Q_OBJECT
public:
    static constexpr int curveSide = 200;
    static constexpr int padding = 64;

    // animation: read when the recording starts.
    explicit AnimationLiveCurveRenderDemoView(std::function<AnimationSpec()> animation, QWidget* parent = nullptr);

    AnimationRecorder* animationRecorder() const { return m_recorder; }
    bool hasRecordedCurve() const;
    QWidget* curveView() const { return m_curve; }
    MonospacedDigitsLabel* spanLabel() const { return m_span; }
    // The span text: seconds rounded to hundredths in the shortest decimal form ("0.0", "0.35").
    static Color curveColor(const ViewEnvironment& environment);
    static QString spanText(const QList<AnimationRecorder::Sample>& data);

private:
    AnimationRecorder* m_recorder;
    QWidget* m_curve;
    MonospacedDigitsLabel* m_span;
    AnimationRecorderWrapper* m_wrapper;
};

} // namespace ostrel
