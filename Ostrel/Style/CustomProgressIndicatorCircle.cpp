/*
 * Draws two circular indicators with the same faint track and bright arc: one shows a known
 * progress, with the percentage appearing on hover, and the other turns an arc of fixed length for
 * as long as it is visible. The shared functions in progressring settle colour, pen and inset, and
 * the widgets supply only the arc's length and rotation. In the first, setProgress and setHovering
 * each animate a drawn value that paintEvent reads. In the second, showEvent creates the looping
 * animation once, hideEvent pauses it and the next paint resumes it.
 */
#include "Ostrel/Style/CustomProgressIndicatorCircle.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/ProgressText.h"
#include "Ostrel/Style/RingPath.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

namespace ostrel {

namespace progressring {
// An inactive window swaps the accent for the secondary colour, which also carries over to the
// hover disc.
Color ringColor(const ViewEnvironment& env)
{
    return env.isInactive() ? Color::system(SystemColor::secondary) : Color::system(SystemColor::controlAccent);
}

// Negative, infinite and NaN widths become 0, which QPen draws as a hairline rather than as
// nothing.
QPen ringPen(const QBrush& brush, double lineWidth)
{
    QPen pen(brush, std::isfinite(lineWidth) ? std::max(0.0, lineWidth) : 0.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

// Insets by half the line width so the stroke stays inside the bounds: a width of 4 moves each
// edge in by 2. A width that is not finite gives no inset.
QRectF ringRect(const QRectF& bounds, double lineWidth)
{
    const double pad = std::isfinite(lineWidth) ? lineWidth * 0.5 : 0;
    return bounds.adjusted(pad, pad, -pad, -pad);
}

// Changes the painter's pen without restoring it, and expects a painter with no brush set, since
// drawPath would also fill the circle.
void paintTrackAndArc(QPainter& painter, const QRectF& bounds, double lineWidth, const ViewEnvironment& env, double arcLength,
    double arcRotationDegrees)
{
    const QColor colour = ringColor(env).resolve(env);
    const QRectF ring = ringRect(bounds, lineWidth);
    QColor track = colour;
    // Scales the colour's own alpha instead of replacing it, so a colour that is already
    // translucent stays in proportion.
    track.setAlphaF(track.alphaF() * 0.28f);
    painter.setPen(ringPen(track, lineWidth));
    painter.drawPath(trimmedCirclePath(ring, 0, 1));
    // Zero, negative and non-finite lengths leave the track alone; a round cap could otherwise
    // leave a dot at zero.
    if (std::isfinite(arcLength) && arcLength > 0) {
        painter.setPen(ringPen(colour, lineWidth));
        painter.drawPath(trimmedCirclePath(ring, 0, arcLength, arcRotationDegrees));
    }
}
} // namespace progressring

namespace {
const QString kProgress = QStringLiteral("progressCircle.progress");
const QString kHover = QStringLiteral("progressCircle.hover");
} // namespace

CustomDeterminateProgressIndicatorCircle::CustomDeterminateProgressIndicatorCircle(double lineWidth, double progress, QWidget* parent)
    : QWidget(parent), m_lineWidth(lineWidth), m_progress(progress), m_drawnProgress(progress), m_watcher(new EnvironmentWatcher(this))
{
    setAttribute(Qt::WA_Hover);
    setAccessibleRole(this, QAccessible::ProgressBar);
    setAccessibleName(localized(QStringLiteral("progress")));
    setAccessibleDescription(progressPercentText(progress, QLocale()));
}

FontSpec CustomDeterminateProgressIndicatorCircle::percentFont()
{
    return FontSpec::textStyle(TextStyle::caption).withWeight(QFont::DemiBold);
}

// Animates from the value now drawn, so a change in mid-animation does not jump. The accessible
// text and the signal take the new value at once.
void CustomDeterminateProgressIndicatorCircle::setProgress(double progress)
{
    if (progress == m_progress) return;
    const double from = m_drawnProgress;
    m_progress = progress;
    setAccessibleDescription(progressPercentText(progress, QLocale()));
    const auto motion = Animator::unlessReducedMotion(AnimationSpec::easeOut(), m_watcher->environment().reduceMotion);
    Animator::animate(this, kProgress, from, progress, motion, [this](const QVariant& v) {
        m_drawnProgress = v.toDouble();
        update();
    });
    emit progressChanged(progress);
}

// Fades the disc and the percentage together through m_overlayOpacity. Reduced motion removes the
// easing, not the overlay.
void CustomDeterminateProgressIndicatorCircle::setHovering(bool hovering)
{
    if (hovering == m_isHovering) return;
    m_isHovering = hovering;
    const auto motion = Animator::unlessReducedMotion(AnimationSpec::easeOut(), m_watcher->environment().reduceMotion);
    Animator::animate(this, kHover, m_overlayOpacity, hovering ? 1.0 : 0.0, motion, [this](const QVariant& v) {
        m_overlayOpacity = v.toDouble();
        update();
    });
}

void CustomDeterminateProgressIndicatorCircle::enterEvent(QEnterEvent* event)
{
    setHovering(true);
    QWidget::enterEvent(event);
}

void CustomDeterminateProgressIndicatorCircle::leaveEvent(QEvent* event)
{
    setHovering(false);
    QWidget::leaveEvent(event);
}

void CustomDeterminateProgressIndicatorCircle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ViewEnvironment env = m_watcher->environment();
    // The arc follows the animated value and starts at twelve o'clock, which is what -90 stands
    // for.
    progressring::paintTrackAndArc(painter, QRectF(rect()), m_lineWidth, env, m_drawnProgress, -90);
    if (m_overlayOpacity <= 0) return;
    const QColor colour = progressring::ringColor(env).resolve(env);
    const QRectF ring = progressring::ringRect(QRectF(rect()), m_lineWidth);
    // Applies to both the disc and the text, on top of the disc's own 0.64: halfway through the
    // fade, an opaque colour shows at 0.32. It is set after the ring is drawn, so the ring does
    // not fade.
    painter.setOpacity(m_overlayOpacity);
    QColor fill = colour;
    fill.setAlphaF(fill.alphaF() * 0.64f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(fittedCircle(ring));
    painter.setFont(percentFont().font());
    painter.setPen(Color::system(SystemColor::primary).resolve(env));
    // Shows the target value, not the drawn one, so the number changes at once while the arc is
    // still moving.
    painter.drawText(ring, Qt::AlignCenter, progressPercentText(m_progress, QLocale()));
}

CustomIndeterminateProgressIndicatorCircle::CustomIndeterminateProgressIndicatorCircle(double lineWidth, double indicatorLength, QWidget* parent)
    : QWidget(parent), m_lineWidth(lineWidth), m_indicatorLength(indicatorLength), m_watcher(new EnvironmentWatcher(this))
{
    setAccessibleRole(this, QAccessible::ProgressBar);
    setAccessibleName(localized(QStringLiteral("in_progress")));
}

// The control points at -0.6 and 1.6 lie outside 0 to 1, so each turn first swings back a little
// and then overshoots before settling. Reduced motion slows the turn from 0.8 to 2.5 seconds but
// does not stop it.
AnimationSpec CustomIndeterminateProgressIndicatorCircle::turnAnimation(bool reduceMotion)
{
    return AnimationSpec::timingCurve(0.68, -0.6, 0.32, 1.6, reduceMotion ? 2.5 : 0.8);
}

// Steps back by half the arc's length so that the arc is centred on twelve o'clock before any
// turning: a length of 0.25 starts at -45 - 90 = -135 and ends at -45, with its middle at -90.
double CustomIndeterminateProgressIndicatorCircle::rotationDegrees(double indicatorLength, double indicatorRotationDegrees)
{
    return indicatorLength * -360 * 0.5 - 90 + indicatorRotationDegrees;
}

// False before the first showing and also while paused.
bool CustomIndeterminateProgressIndicatorCircle::isSpinning() const
{
    return m_spin && m_spin->state() == QAbstractAnimation::Running;
}

void CustomIndeterminateProgressIndicatorCircle::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A later showing finds the animation already made and leaves it alone; paintEvent resumes it.
    if (m_spin || Animator::isTestMode()) return;
    // The duration is read once, when the spinning starts; a full turn looks like none, so repeats are seamless.
    const AnimationSpec turn = turnAnimation(m_watcher->environment().reduceMotion);
    m_spin = new QVariantAnimation(this);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(turn.durationMs());
    m_spin->setLoopCount(-1);
    // The animation itself runs linearly from 0 to 1, and the curve is applied here: at 0.5 of a
    // 0.8 second turn, progress is asked for 0.4 seconds, which gives 180 degrees. The lambda
    // holds its own copy of turn, as the local one is gone once showEvent returns.
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this, turn](const QVariant& v) {
        m_rotation = 360 * turn.progress(v.toDouble() * turn.duration);
        update();
    });
    m_spin->start();
}

void CustomIndeterminateProgressIndicatorCircle::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Pausing keeps the position within the turn, so the arc carries on from the same angle, and
    // no repaints are requested while hidden.
    if (m_spin) m_spin->pause();
}

void CustomIndeterminateProgressIndicatorCircle::paintEvent(QPaintEvent*)
{
    // Resuming here and not in showEvent means the spin restarts only once the widget is really
    // being painted.
    if (m_spin && m_spin->state() == QAbstractAnimation::Paused) m_spin->resume();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ViewEnvironment env = m_watcher->environment();
    progressring::paintTrackAndArc(painter, QRectF(rect()), m_lineWidth, env, m_indicatorLength, rotationDegrees(m_indicatorLength, m_rotation));
}

} // namespace ostrel
