#pragma once
// The rounded ring around a grid item: the accent when selected, a faint ring
// on hover (active window, motion not reduced), nothing otherwise. Every flip
// of the trigger plays a pulse: the ring tightens and deepens while a blurred
// accent halo flashes, then both settle. Each pulse toggles the animating
// state at once and again 0.176 s later, so overlapping pulses end where they began.
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QWidget>

namespace ostrel {

class MacGridItemSelectionBorder : public QWidget {
    Q_OBJECT
public:
    struct Look {
        double cornerRadius;
        double padding;
        Color ringColor; // with the deep-pressed effect while animating
        double ringWidth;
        Color ringShadowColor;
        double ringShadowRadius;
        Color haloColor;
        double haloWidth;
        double haloOpacity;
        double haloBlurRadius;
    };

    MacGridItemSelectionBorder(bool isSelected, bool isHovering, bool shouldAnimate, double cornerRadius, double padding,
        double strokeWidth, QWidget* parent = nullptr);

    static Color ringColor(bool isSelected, bool isHovering, const ViewEnvironment& environment);
    static Look look(bool isSelected, bool isHovering, bool isAnimating, double cornerRadius, double padding, double strokeWidth,
        const ViewEnvironment& environment);
    Look look(bool isAnimating) const;
    // Draws the ring and halo between the rest and pulse looks at a progress (0 rest, 1 pulse; curves overshoot).
    static void paint(QPainter& painter, const QRectF& bounds, const Look& rest, const Look& pulse, double progress,
        const ViewEnvironment& environment);

    // The pulse's two steps.
    static AnimationSpec pulseInAnimation() { return AnimationSpec::timingCurve(0.68, -0.6, 0.32, 1.6, 0.16); }
    static AnimationSpec pulseOutAnimation() { return AnimationSpec::timingCurve(0.36, 0, 0.66, -0.56, 0.46); }
    static constexpr double pulseReturnDelay = 0.16 * 1.1;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHovering() const { return m_hovering; }
    void setHovering(bool hovering);
    bool shouldAnimate() const { return m_shouldAnimate; }
    // Any change of the trigger, in either direction, plays one pulse.
    void setShouldAnimate(bool shouldAnimate);
    bool isAnimating() const { return m_isAnimating; }
    double animationProgress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void toggleAnimating(const AnimationSpec& animation);

    bool m_selected;
    bool m_hovering;
    bool m_shouldAnimate;
    double m_cornerRadius;
    double m_padding;
    double m_strokeWidth;
    bool m_isAnimating = false;
    double m_progress = 0;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
