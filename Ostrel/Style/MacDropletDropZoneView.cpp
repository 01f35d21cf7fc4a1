/*
 * Draws three outlines along one rounded track, blending each between its untargeted and targeted
 * look by its own progress value. A change of the targeted flag starts an animation per outline
 * that writes m_progress and asks for a repaint, while a separate looping animation moves the dash
 * phase. paintEvent passes both, with the current environment, to the static paint, which keeps no
 * state. Showing, hiding and environment changes go through updateDashes, the one place that
 * starts or stops the dashes.
 */
#include "Ostrel/Style/MacDropletDropZoneView.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/DifferentlyRoundedRectangle.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/ShadowPainter.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QVariantAnimation>

namespace ostrel {

namespace {
// The second control value, 1.56, lies above 1, so progress runs past its target before it
// settles. Code that reads progress must cope with values outside 0 to 1.
AnimationSpec overshoot(double duration) { return AnimationSpec::timingCurve(0.34, 1.56, 0.64, 1.0, duration); }
const char* label(MacDropletDropZoneView::Outline outline)
{
    // The enumerator is the index, so the order here has to follow Outline.
    static const char* const kLabels[] = {"glow", "ring", "dashedBorder"};
    return kLabels[size_t(outline)];
}
double lerp(double a, double b, double t) { return a + (b - a) * t; }
} // namespace

MacDropletDropZoneView::MacDropletDropZoneView(double topLeftCornerRadius, double topRightCornerRadius, double bottomLeftCornerRadius,
    double bottomRightCornerRadius, bool dropZoneIsTargeted, QWidget* parent)
    : QWidget(parent), m_radii{topLeftCornerRadius, topRightCornerRadius, bottomLeftCornerRadius, bottomRightCornerRadius},
      m_targeted(dropZoneIsTargeted), m_dashes(new QVariantAnimation(this))
{
    // Progress starts at its end value, so a view created as targeted shows its outlines at once,
    // without an animation.
    m_progress.fill(dropZoneIsTargeted ? 1.0 : 0.0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAcceptDrops(false);
    m_dashes->setStartValue(0.0);
    // The dash pattern repeats every 2 + 2 = 4 points, so a travel of 8 is two whole periods and
    // the jump back to 0 at the end of a loop cannot be seen. Changing the pattern means keeping
    // this a multiple of its period.
    m_dashes->setEndValue(-8.0);
    m_dashes->setDuration(1000);
    m_dashes->setLoopCount(-1);
    connect(m_dashes, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_dashPhase = m_dashStart + v.toDouble();
        // Index 2 is the dashed border. The phase keeps moving while the border is hidden, but a
        // repaint is needed only when the border shows or is still fading out.
        if (m_targeted || m_progress[2] != 0) update();
    });
    m_watcher = new EnvironmentWatcher(this, [this] {
        updateDashes();
        update();
    });
    setAccessibleName(localized(QStringLiteral("drop_zone")));
    updateAccessibility();
}

MacDropletDropZoneView::OutlineLook MacDropletDropZoneView::look(Outline outline, bool targeted, const ViewEnvironment& env)
{
    const Color accent = colors::accentColorExcludingGraphite();
    switch (outline) {
    case Outline::glow:
        // The values are colour, line width, opacity, blur radius and animation. The glow's blur
        // stays at 10 while its width and opacity grow from 0.
        return {Color::system(SystemColor::black), targeted ? 14.0 : 0.0, targeted ? (env.isLight() ? 0.36 : 0.58) : 0.0, 10, overshoot(0.16)};
    case Outline::ring:
        return {accent, targeted ? 8.0 : 0.0, targeted ? 1.0 : 0.0, targeted ? 0.0 : 5.0, overshoot(0.36)};
    case Outline::dashedBorder:
        // The width is 12 in both states, so this border changes by opacity and blur alone, unlike
        // the ring, which also grows from 0 to 8.
        return {accent, 12, targeted ? 1.0 : 0.0, targeted ? 0.0 : 5.0, overshoot(0.36)};
    }
    return {};
}

QPainterPath MacDropletDropZoneView::shape() const
{
    // A widget cannot draw beyond its bounds, so the track of the outlines is
    // inset by half the widest line and each line shows whole.
    const double inset = look(Outline::glow, true, ViewEnvironment()).lineWidth / 2;
    // The targeted glow is 14 wide, which gives an inset of 7: a widget of 100 by 60 gets a track
    // of 86 by 46 that starts at (7, 7).
    const QRectF track = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    return DifferentlyRoundedRectangle(m_radii[0], m_radii[1], m_radii[2], m_radii[3]).path(track).translated(track.topLeft());
}

void MacDropletDropZoneView::paint(QPainter& painter, const QRectF&, const QPainterPath& shape, const std::array<double, 3>& progress,
    double dashPhase, const ViewEnvironment& env)
{
    // Later outlines cover earlier ones, so this order puts the dashed border on top of the ring
    // and the ring on top of the glow.
    for (auto outline : {Outline::glow, Outline::ring, Outline::dashedBorder}) {
        const double t = progress[size_t(outline)];
        const OutlineLook off = look(outline, false, env);
        const OutlineLook on = look(outline, true, env);
        // The clamps take up the overshoot. With the ring at t = 1.1, opacity 1.1 becomes 1 and
        // blur 5 - 5.5 = -0.5 becomes 0; at t = -0.1 the width -0.8 becomes 0.
        const double width = std::max(0.0, lerp(off.lineWidth, on.lineWidth, t));
        const double opacity = std::clamp(lerp(off.opacity, on.opacity, t), 0.0, 1.0);
        const double blur = std::max(0.0, lerp(off.blurRadius, on.blurRadius, t));
        // This also keeps the divisions by width below from meeting a zero.
        if (width <= 0 || opacity <= 0) continue;
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(Qt::MiterJoin);
        stroker.setMiterLimit(10);
        if (outline == Outline::dashedBorder) {
            // Qt counts dashes in line widths; the pattern is in points.
            QList<qreal> dashes;
            // At width 12 a dash of 2 points is passed as 2 / 12, about 0.17. The offset is
            // divided in the same way, or the dashes would move at the wrong speed.
            for (qreal d : dashPattern()) dashes << d / width;
            stroker.setDashPattern(dashes);
            stroker.setDashOffset(dashPhase / width);
        }
        QColor colour = on.color.resolve(env);
        colour.setAlphaF(colour.alphaF() * float(opacity));
        paintShadow(painter, stroker.createStroke(shape), colour, blur);
    }
}

void MacDropletDropZoneView::setDropZoneIsTargeted(bool targeted)
{
    if (targeted == m_targeted) return;
    m_targeted = targeted;
    const ViewEnvironment env = m_watcher->environment();
    for (auto outline : {Outline::glow, Outline::ring, Outline::dashedBorder}) {
        const auto motion = Animator::unlessReducedMotion(look(outline, targeted, env).animation, env.reduceMotion);
        // The animation is given the present progress as its start, so a drag that leaves when an
        // outline is at 0.6 sends it back from 0.6 rather than from 1.
        Animator::animate(this, QString::fromLatin1(label(outline)), m_progress[size_t(outline)], targeted ? 1.0 : 0.0, motion,
            [this, outline](const QVariant& v) {
                m_progress[size_t(outline)] = v.toDouble();
                update();
            });
    }
    updateAccessibility();
    // Listeners hear of the change after the flag and the accessible description are updated,
    // without a wait for the outlines to finish.
    emit dropZoneIsTargetedChanged(targeted);
}

void MacDropletDropZoneView::updateDashes()
{
    const bool run = isVisible() && !m_watcher->environment().reduceMotion && !Animator::isTestMode();
    // The state check guards the phase as well: setting m_dashStart again during a run would add
    // the distance already travelled a second time and make the dashes jump.
    if (run && m_dashes->state() != QAbstractAnimation::Running) {
        // Each time the view comes on screen the dashes go on from where they are.
        m_dashStart = m_dashPhase;
        // The animation begins again at 0 and its value is added to m_dashStart, so a phase of -3
        // goes on from -3 towards -11.
        m_dashes->start();
    } else if (!run && m_dashes->state() == QAbstractAnimation::Running) {
        m_dashes->stop();
    }
}

void MacDropletDropZoneView::updateAccessibility()
{
    setAccessibleDescription(m_targeted ? localized(QStringLiteral("drop_zone_targeted")) : QString());
}

void MacDropletDropZoneView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The widget already counts as visible when this event arrives, so isVisible() in updateDashes
    // gives the new state.
    updateDashes();
}

void MacDropletDropZoneView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateDashes();
}

void MacDropletDropZoneView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(rect()), shape(), m_progress, m_dashPhase, m_watcher->environment());
}

} // namespace ostrel
