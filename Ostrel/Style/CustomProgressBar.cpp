/*
 * Draws a progress fraction as a ring, a gauge or a straight bar, with a gradient fill over a
 * track. A new fraction enters through setPercentage, which stores the caller's value, renews the
 * accessible text and moves m_drawn towards it, repainting at each step. paintEvent hands m_drawn,
 * not the stored value, to the subclass's paintBar, so the two can differ while an animation runs.
 * The geometry sits in static functions that read no widget state, and the two rings share their
 * stroke settings and the stroking helpers.
 */
#include "Ostrel/Style/CustomProgressBar.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/ProgressText.h"
#include "Ostrel/Style/RingPath.h"
#include "Ostrel/Style/ShadowPainter.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

namespace ostrel {
namespace {
const QString kPercentage = QStringLiteral("progressBar.percentage");

// Strokes a path with a gradient brush (nothing without one).
void strokeWith(QPainter& painter, const QPainterPath& path, const std::optional<QBrush>& brush, double width, Qt::PenCapStyle cap,
    Qt::PenJoinStyle join)
{
    // The width test matters because QPen takes a width of 0 as a hairline: a progress stroke
    // whose rims use up the whole thickness would otherwise still show as a thin line.
    if (!brush || path.isEmpty() || width <= 0) return;
    QPen pen(*brush, width, Qt::SolidLine, cap, join);
    pen.setMiterLimit(10);
    painter.strokePath(path, pen);
}

// Widens the arc into an outline of the progress width, so the shadow is cast by the stroke and
// not by the area the arc encloses. The cap has to match the one used for the arc itself, or the
// ends of the shadow would not follow it.
void strokeShadow(QPainter& painter, const QPainterPath& path, const ProgressRingStroke& stroke, Qt::PenCapStyle cap,
    const ViewEnvironment& env)
{
    if (env.isIncreasedContrast() || path.isEmpty()) return;
    QPainterPathStroker stroker;
    stroker.setWidth(stroke.progressWidth());
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    paintShadow(painter, stroker.createStroke(path), stroke.shadowColor.resolve(env), stroke.shadowRadius, stroke.shadowOffset);
}
} // namespace

// Only a missing colour list is replaced by the default; an empty list is kept as given. m_drawn
// starts at the first fraction, so a new bar appears at its value without animating up to it.
CustomProgressBar::CustomProgressBar(double percentage, const std::optional<QList<Color>>& foregroundColors,
    std::optional<FixedAngle> foregroundAngle, const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle,
    bool animates, QWidget* parent)
    : QWidget(parent),
      m_percentage(percentage),
      m_drawn(finitePercentage(percentage)),
      m_foreground{foregroundColors.value_or(defaultForegroundColors()), foregroundAngle.value_or(FixedAngle::degree0)},
      m_background{backgroundColors.value_or(defaultBackgroundColors()), backgroundAngle.value_or(FixedAngle::degree0)},
      m_animates(animates),
      m_watcher(new EnvironmentWatcher(this))
{
    setAccessibleRole(this, QAccessible::ProgressBar);
    setAccessibleName(localized(QStringLiteral("progress")));
    setAccessibleDescription(progressPercentText(percentage));
}

QList<Color> CustomProgressBar::defaultForegroundColors() { return {colors::accentColorExcludingGraphite()}; }
QList<Color> CustomProgressBar::defaultBackgroundColors() { return {colors::accentColorExcludingGraphite().opacity(0.36)}; }

// Returns nullopt when the change should be shown without motion; a bar that does not animate gets
// it whatever the motion setting.
std::optional<AnimationSpec> CustomProgressBar::percentageAnimation(bool animates, bool reduceMotion)
{
    if (!animates) return std::nullopt;
    return Animator::unlessReducedMotion(AnimationSpec::linear(), reduceMotion);
}

// NaN would spread through every width and trim computed from it, so it is replaced before the
// geometry. Values such as 1.5 or -0.2 pass through and are left to each shape.
double CustomProgressBar::finitePercentage(double percentage) { return std::isnan(percentage) ? 0.0 : percentage; }

// The stored value changes at once and the drawn one follows. An animation starts from m_drawn, so
// a change midway carries on from what is on screen: on the way from 0.2 to 0.8, a new value of
// 0.6 arriving at 0.5 runs from 0.5 to 0.6. The signal carries the caller's value as given and
// does not wait for the animation to end.
void CustomProgressBar::setPercentage(double percentage)
{
    if (percentage == m_percentage) return;
    m_percentage = percentage;
    setAccessibleDescription(progressPercentText(percentage));
    Animator::animate(this, kPercentage, m_drawn, finitePercentage(percentage), percentageAnimation(m_animates, environment().reduceMotion),
        [this](const QVariant& v) {
            m_drawn = v.toDouble();
            update();
        });
    emit percentageChanged(percentage);
}

void CustomProgressBar::paintEvent(QPaintEvent*)
{
    // Flattened: drawn into one layer, then composited as one image.
    const qreal dpr = devicePixelRatioF();
    // Sized in device pixels: a 200 by 20 widget at a ratio of 1.5 gets a 300 by 30 image. Setting
    // the ratio on the image lets paintBar keep working in the widget's own coordinates.
    QImage layer((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    layer.fill(Qt::transparent);
    {
        // The inner block destroys this painter, which ends its work on the layer before the layer
        // is drawn to the widget.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        paintBar(p, QRectF(rect()), environment(), m_drawn);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), layer);
}

// Fills in whichever settings the caller left out. A thickness of 12 with a border width of 2
// gives a progress stroke of 12 - 2 * 2 = 8, centred on the track.
ProgressRingStroke ProgressRingStroke::from(std::optional<double> thickness, std::optional<double> borderWidth,
    const std::optional<Color>& shadowColor, std::optional<double> shadowRadius, std::optional<double> shadowOffsetX,
    std::optional<double> shadowOffsetY)
{
    ProgressRingStroke s;
    s.thickness = thickness.value_or(12);
    s.borderWidth = borderWidth.value_or(0);
    s.shadowColor = shadowColor.value_or(Color());
    s.shadowRadius = shadowRadius.value_or(0);
    s.shadowOffset = QPointF(shadowOffsetX.value_or(0), shadowOffsetY.value_or(0));
    return s;
}

CustomProgressBarGauge::CustomProgressBarGauge(double percentage, double gapPercentage, std::optional<double> thickness,
    std::optional<double> borderWidth, const std::optional<QList<Color>>& foregroundColors, std::optional<FixedAngle> foregroundAngle,
    const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle, std::optional<Qt::PenCapStyle> lineCap,
    const std::optional<Color>& shadowColor, std::optional<double> shadowRadius, std::optional<double> shadowOffsetX,
    std::optional<double> shadowOffsetY, bool animates, QWidget* parent)
    : CustomProgressBar(percentage, foregroundColors, foregroundAngle, backgroundColors, backgroundAngle, animates, parent),
      m_gap(gapPercentage),
      m_stroke(ProgressRingStroke::from(thickness, borderWidth, shadowColor, shadowRadius, shadowOffsetX, shadowOffsetY)),
      m_lineCap(lineCap.value_or(Qt::RoundCap))
{
}

CustomProgressBarGauge::Trim CustomProgressBarGauge::trackTrim(double gap) { return {gap, 1}; }

// Scales the fraction to the open part of the ring. With a gap of 0.25, a fraction of 0.5 ends at
// 0.25 + 0.75 * 0.5 = 0.625, the middle of the track, and 1 ends where the track does. Fractions
// above 1 are not capped here.
CustomProgressBarGauge::Trim CustomProgressBarGauge::progressTrim(double gap, double percentage)
{
    return {gap, gap + (1 - gap) * finitePercentage(percentage)};
}

// For a gap of 0.25 this gives 360 - 45 + 90 = 405, the same turn as 45 degrees. The gap fills the
// first 90 degrees of the circle, so its middle moves from 45 to 90, which is six o'clock.
double CustomProgressBarGauge::rotationDegrees(double gap) { return 360 - gap * 360 * 0.5 + 90; }

void CustomProgressBarGauge::paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& env, double percentage) const
{
    // A stroke spreads half its width to each side of the path, so this inset keeps the track's
    // outer edge within bounds.
    const QRectF ring = bounds.adjusted(m_stroke.thickness / 2, m_stroke.thickness / 2, -m_stroke.thickness / 2, -m_stroke.thickness / 2);
    painter.save();
    // The whole ring turns, gradients and shadow offset included.
    painter.translate(ring.center());
    // The translations before and after make the ring's centre the pivot; the painter would
    // otherwise turn about its origin.
    painter.rotate(rotationDegrees(m_gap));
    painter.translate(-ring.center());
    const Trim track = trackTrim(m_gap);
    strokeWith(painter, trimmedCirclePath(ring, track.from, track.to), background().brush(ring, env), m_stroke.thickness, m_lineCap, Qt::RoundJoin);
    const Trim progress = progressTrim(m_gap, percentage);
    const QPainterPath arc = trimmedCirclePath(ring, progress.from, progress.to);
    // Drawn between the track and the arc, so the shadow falls on the track and the arc covers its
    // middle.
    strokeShadow(painter, arc, m_stroke, m_lineCap, env);
    strokeWith(painter, arc, foreground().brush(ring, env), m_stroke.progressWidth(), m_lineCap, Qt::RoundJoin);
    painter.restore();
}

CustomProgressBarCircleFull::CustomProgressBarCircleFull(double percentage, std::optional<double> thickness, std::optional<double> borderWidth,
    const std::optional<QList<Color>>& foregroundColors, std::optional<FixedAngle> foregroundAngle,
    const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle, std::optional<double> startAngleDegree,
    const std::optional<Color>& shadowColor, std::optional<double> shadowRadius, std::optional<double> shadowOffsetX,
    std::optional<double> shadowOffsetY, bool animates, QWidget* parent)
    : CustomProgressBar(percentage, foregroundColors, foregroundAngle, backgroundColors, backgroundAngle, animates, parent),
      m_stroke(ProgressRingStroke::from(thickness, borderWidth, shadowColor, shadowRadius, shadowOffsetX, shadowOffsetY)),
      m_startAngle(startAngleDegree.value_or(-90))
{
}

// A fraction of 1.3 gives 1, so the arc does not run on over its own start.
double CustomProgressBarCircleFull::progressTrimEnd(double percentage) { return std::min(finitePercentage(percentage), 1.0); }

void CustomProgressBarCircleFull::paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& env, double percentage) const
{
    const QRectF ring = bounds.adjusted(m_stroke.thickness / 2, m_stroke.thickness / 2, -m_stroke.thickness / 2, -m_stroke.thickness / 2);
    // Drawn before the rotation, so the track's gradient keeps its angle whatever the start angle;
    // the progress gradient and its shadow turn with the arc.
    strokeWith(painter, trimmedCirclePath(ring, 0, 1), background().brush(ring, env), m_stroke.thickness, Qt::FlatCap, Qt::MiterJoin);
    painter.save();
    painter.translate(ring.center());
    // The default of -90 moves the start of the arc from three o'clock to twelve.
    painter.rotate(m_startAngle);
    painter.translate(-ring.center());
    const QPainterPath arc = trimmedCirclePath(ring, 0, progressTrimEnd(percentage));
    strokeShadow(painter, arc, m_stroke, Qt::RoundCap, env);
    strokeWith(painter, arc, foreground().brush(ring, env), m_stroke.progressWidth(), Qt::RoundCap, Qt::RoundJoin);
    painter.restore();
}

CustomProgressBarHorizontal::CustomProgressBarHorizontal(double percentage, const std::optional<QList<Color>>& foregroundColors,
    std::optional<FixedAngle> foregroundAngle, const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle,
    bool animates, QWidget* parent)
    : CustomProgressBar(percentage, foregroundColors, foregroundAngle, backgroundColors, backgroundAngle, animates, parent)
{
}

// Negative fractions give zero width. In bounds 200 wide starting at 0, a fraction of 0.25 fills 0
// to 50 from left to right and 150 to 200 from right to left. A fraction above 1 reaches past the
// bounds.
QRectF CustomProgressBarHorizontal::fillRect(const QRectF& bounds, double percentage, Qt::LayoutDirection direction)
{
    const double width = std::max(0.0, bounds.width() * finitePercentage(percentage));
    const double left = direction == Qt::RightToLeft ? bounds.right() - width : bounds.left();
    return {left, bounds.top(), width, bounds.height()};
}

void CustomProgressBarHorizontal::paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& env, double percentage) const
{
    if (const auto track = background().brush(bounds, env)) painter.fillRect(bounds, *track);
    const QRectF fill = fillRect(bounds, percentage, layoutDirection());
    // The brush is made for the filled part, not the whole track, so the gradient is fitted to the
    // current fill. An empty fill is skipped.
    if (const auto brush = foreground().brush(fill, env); brush && !fill.isEmpty()) painter.fillRect(fill, *brush);
}

CustomProgressBarVertical::CustomProgressBarVertical(double percentage, const std::optional<QList<Color>>& foregroundColors,
    std::optional<FixedAngle> foregroundAngle, const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle,
    bool animates, QWidget* parent)
    : CustomProgressBar(percentage, foregroundColors, foregroundAngle, backgroundColors, backgroundAngle, animates, parent)
{
}

// The y axis points down, so the top edge is found by going up from the bottom: at a height of 100
// and a fraction of 0.3, the fill is 30 high and starts at 70.
QRectF CustomProgressBarVertical::fillRect(const QRectF& bounds, double percentage)
{
    const double height = std::max(0.0, bounds.height() * finitePercentage(percentage));
    return {bounds.left(), bounds.bottom() - height, bounds.width(), height};
}

void CustomProgressBarVertical::paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& env, double percentage) const
{
    if (const auto track = background().brush(bounds, env)) painter.fillRect(bounds, *track);
    const QRectF fill = fillRect(bounds, percentage);
    // As in the horizontal bar, the gradient is fitted to the fill and changes extent as the
    // fraction grows.
    if (const auto brush = foreground().brush(fill, env); brush && !fill.isEmpty()) painter.fillRect(fill, *brush);
}

} // namespace ostrel
