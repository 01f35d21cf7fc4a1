/*
 * Computes the bar's geometry and paints it: metrics derives insets and knob size from the stroke
 * width and radius, layout places the parts with them, and paintBar draws border, track, fill and
 * knob in that order. The widget holds two values: the percentage that was set, which callers and
 * screen readers get at once, and the drawn one, which setPercentage animates and paintEvent
 * passes on. layout and paintBar take the percentage as an argument, so they can show a value
 * without changing the widget.
 */
#include "Ostrel/Style/ResizableBorderedProgressBar.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/CustomProgressBar.h"
#include "Ostrel/Style/DifferentlyRoundedRectangle.h"
#include "Ostrel/Style/ProgressText.h"
#include "Ostrel/Style/RoundedRectPath.h"

#include <QPainter>
#include <cmath>

namespace ostrel {

QRectF ConditionalAspectRatio::apply(const QRectF& offered) const
{
    // The negated test also rejects NaN, and an empty offer is returned unchanged before its
    // height is used as a divisor.
    if (!aspectRatio || !(*aspectRatio > 0) || !std::isfinite(*aspectRatio) || offered.isEmpty()) return offered;
    const double ratio = *aspectRatio;
    // With ratio 3 an offer of 200 x 100 is limited by its width: fit gives 200 x 66.7, while fill
    // gives 300 x 100 and spills 50 over each side.
    const bool widthLimits = offered.width() / offered.height() < ratio;
    const bool byWidth = contentMode == ContentMode::fit ? widthLimits : !widthLimits;
    const QSizeF size = byWidth ? QSizeF(offered.width(), offered.width() / ratio) : QSizeF(offered.height() * ratio, offered.height());
    return {offered.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

// The drawn value starts at the given percentage, so the first paint shows it without animation.
// The radius is capped at 16, and missing frame colours become the primary system colour, while
// missing tint colours stay unset for tintGradient to resolve.
ResizableBorderedProgressBar::ResizableBorderedProgressBar(double percentage, std::optional<double> aspectRatio, double strokeWidth,
    double cornerRadius, bool showsBatteryKnob, const std::optional<QList<Color>>& frameColors, std::optional<FixedAngle> frameColorsAngle,
    const std::optional<QList<Color>>& tintColors, std::optional<FixedAngle> tintColorsAngle, bool animates, QWidget* parent)
    : QWidget(parent),
      m_percentage(percentage),
      m_drawn(CustomProgressBar::finitePercentage(percentage)),
      m_aspect{aspectRatio, ConditionalAspectRatio::ContentMode::fit},
      m_strokeWidth(strokeWidth),
      m_cornerRadius(std::min(cornerRadius, 16.0)),
      m_showsKnob(showsBatteryKnob),
      m_frame{frameColors.value_or(QList<Color>{Color::system(SystemColor::primary)}), frameColorsAngle.value_or(FixedAngle::degree0)},
      m_tintColors(tintColors),
      m_tintAngle(tintColorsAngle.value_or(FixedAngle::degree0)),
      m_animates(animates),
      m_watcher(new EnvironmentWatcher(this))
{
    setAccessibleRole(this, QAccessible::ProgressBar);
    setAccessibleName(localized(QStringLiteral("progress")));
    setAccessibleDescription(progressPercentText(percentage));
}

// Without tint colours the frame's colours are reused, but at the tint's own angle.
AngledGradient ResizableBorderedProgressBar::tintGradient() const { return {m_tintColors.value_or(m_frame.colors), m_tintAngle}; }

ResizableBorderedProgressBar::Metrics ResizableBorderedProgressBar::metrics(double w, double r)
{
    Metrics m;
    // Leaves at least one point between border and fill: width 1 gives 2, width 4 gives 6.
    m.fillInset = w > 0 ? std::max(w + 1, w * 1.5) : 0;
    // Keeps the inner corner parallel to the outer one, 16 with an inset of 6 giving 10, and stops
    // at 1 when the inset uses up the radius. A radius below 1 is kept, so square corners stay
    // square.
    m.innerCornerRadius = std::max(r - m.fillInset, std::min(r, 1.0));
    m.knobGap = std::max((m.fillInset - w) * 0.75, 1.0);
    m.knob = QSizeF(std::max(w, 1.0) * 1.5, w * 4);
    return m;
}

ResizableBorderedProgressBar::Layout ResizableBorderedProgressBar::layout(const QRectF& bounds, double percentage) const
{
    const Metrics m = metrics(m_strokeWidth, m_cornerRadius);
    // The knob's room comes off before the aspect ratio is applied, so the ratio holds for the
    // frame alone. A stroke width of 4 reserves 1.5 + 6 = 7.5.
    const double knobRoom = m_showsKnob ? m.knobGap + m.knob.width() : 0;
    const QRectF offered(bounds.left(), bounds.top(), std::max(0.0, bounds.width() - knobRoom), bounds.height());
    QRectF frame = m_aspect.apply(offered);
    // The row of frame and knob sits centred in the bounds.
    const double rowWidth = frame.width() + knobRoom;
    frame.moveLeft(bounds.left() + (bounds.width() - rowWidth) / 2);
    Layout l;
    l.frame = frame;
    l.track = frame.adjusted(m.fillInset, m.fillInset, -m.fillInset, -m.fillInset);
    // A frame smaller than twice the inset would otherwise leave a track of negative size.
    if (l.track.width() < 0) l.track.setWidth(0);
    if (l.track.height() < 0) l.track.setHeight(0);
    const double p = CustomProgressBar::finitePercentage(percentage);
    // The fill is at least as wide as the stroke: on a track of 180 with stroke width 4, p = 0
    // gives 4 and p = 0.5 gives 90.
    const double fillWidth = std::max(l.track.width() * p, m_strokeWidth);
    l.fill = QRectF(l.track.topLeft(), QSizeF(std::max(0.0, fillWidth), l.track.height()));
    if (m_showsKnob)
        l.knob = QRectF(QPointF(frame.right() + m.knobGap, frame.center().y() - m.knob.height() / 2), m.knob);
    return l;
}

void ResizableBorderedProgressBar::paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& env, double percentage) const
{
    const Metrics m = metrics(m_strokeWidth, m_cornerRadius);
    const Layout l = layout(bounds, percentage);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_strokeWidth > 0) {
        if (const auto brush = m_frame.brush(l.frame, env)) {
            // A stroke is centred on its path, so moving the path in by half the width keeps the
            // border inside the frame. The radius shrinks equally: width 4 and radius 16 draw a
            // path of radius 14.
            const double half = m_strokeWidth / 2;
            QPen pen(*brush, m_strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            pen.setMiterLimit(10);
            painter.strokePath(roundedRectPath(l.frame.adjusted(half, half, -half, -half), std::max(0.0, m_cornerRadius - half)), pen);
        }
    }
    const AngledGradient tint = tintGradient();
    if (const auto brush = tint.brush(l.track, env)) {
        painter.save();
        // Multiplying keeps an opacity the caller has set, and the inner restore brings it back
        // before the fill is painted.
        painter.setOpacity(painter.opacity() * 0.2);
        painter.fillPath(roundedRectPath(l.track, m.innerCornerRadius), *brush);
        painter.restore();
    }
    if (const auto brush = tint.brush(l.fill, env); brush && !l.fill.isEmpty())
        painter.fillPath(roundedRectPath(l.fill, m.innerCornerRadius), *brush);
    if (l.knob) {
        if (const auto brush = m_frame.brush(*l.knob, env)) {
            painter.translate(l.knob->topLeft());
            painter.fillPath(DifferentlyRoundedRectangle(0, m_cornerRadius, 0, m_cornerRadius).path(QRectF(QPointF(), l.knob->size())), *brush);
        }
    }
    painter.restore();
}

void ResizableBorderedProgressBar::setPercentage(double percentage)
{
    // Setting the same value again neither restarts the animation nor emits the signal.
    if (percentage == m_percentage) return;
    m_percentage = percentage;
    setAccessibleDescription(progressPercentText(percentage));
    // Starts from the value on screen, so a change during a running animation carries on from
    // there without a jump.
    Animator::animate(this, QStringLiteral("borderedProgressBar.percentage"), m_drawn, CustomProgressBar::finitePercentage(percentage),
        CustomProgressBar::percentageAnimation(m_animates, m_watcher->environment().reduceMotion), [this](const QVariant& v) {
            m_drawn = v.toDouble();
            update();
        });
    emit percentageChanged(percentage);
}

void ResizableBorderedProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBar(painter, QRectF(rect()), m_watcher->environment(), m_drawn);
}

} // namespace ostrel
