/*
 * Draws a ring around a button from a sibling widget, driven by one looping animation whose value
 * is elapsed time, not strength. Each tick converts that time into m_level, and paintEvent()
 * scales both the width and the opacity by it. Event filters on the button and its window lead to
 * follow() for geometry and to refresh() for visibility; refresh() starts the pulse when the ring
 * comes into view and stops it whenever it is hidden.
 */
#include "Lumbra/MacButtonNudgingBackgroundView.h"

#include "Lumbra/LumbraStyle.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace lumbra {
namespace {
constexpr int kPauseMs = 800;
constexpr int kLegMs = 400;
// Room for the stroke outside the button: half of the full width of 10, less the inset of 0.5,
// reaches 4.5 pixels out.
constexpr int kOutset = 6;

// The halo's curve: control points (1, 0) and (0.2, 1).
double halo(double x)
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        // The last point has to be (1, 1), where an easing curve ends.
        c.addCubicBezierSegment(QPointF(1.0, 0.0), QPointF(0.2, 1.0), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(x);
}
} // namespace

MacButtonNudgingBackgroundView::MacButtonNudgingBackgroundView(QWidget* button)
    : QWidget(button->parentWidget()), m_button(button), m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("nudgingHalo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One cycle: pause, swell, pause, shrink; repeated without end.
    const int cycle = 2 * (kPauseMs + kLegMs);
    m_animation->setStartValue(0.0);
    // End value and duration are both 2400, so the value is the number of milliseconds into the
    // cycle.
    m_animation->setEndValue(double(cycle));
    m_animation->setDuration(cycle);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        const double leg = kPauseMs + kLegMs;
        const bool shrinking = t >= leg;
        // Negative during a pause, which holds p at 0. At t = 1000 local is 200 and the level is
        // halo(0.5); at t = 2200 local is 200 again, but the level is 1 - halo(0.5). The second
        // pause therefore rests at the full ring.
        const double local = (shrinking ? t - leg : t) - kPauseMs;
        const double p = local <= 0 ? 0 : halo(std::min(1.0, local / kLegMs));
        m_level = shrinking ? 1 - p : p;
        update();
    });
    button->installEventFilter(this);
    if (QWidget* window = button->window()) window->installEventFilter(this);
    follow();
    refresh();
}

void MacButtonNudgingBackgroundView::setDisabled(bool disabled)
{
    m_disabled = disabled;
    refresh();
}

bool MacButtonNudgingBackgroundView::isShown() const
{
    // m_button turns null when the button is destroyed, so the halo then counts as hidden.
    return m_button && !m_disabled && m_button->isVisible() && !LumbraStyle::isWindowInactive(m_button);
}

bool MacButtonNudgingBackgroundView::isPulsing() const { return m_animation->state() == QAbstractAnimation::Running; }

void MacButtonNudgingBackgroundView::follow()
{
    if (!m_button) return;
    // The button's geometry can be used directly because both widgets have the same parent;
    // stackUnder() needs that too.
    setGeometry(m_button->geometry().adjusted(-kOutset, -kOutset, kOutset, kOutset));
    stackUnder(m_button);
}

void MacButtonNudgingBackgroundView::refresh()
{
    const bool shown = isShown();
    setVisible(shown);
    // One change of activation can deliver several events; without m_wasShown each would throw the
    // pulse back to its first pause.
    if (shown && !m_wasShown) startPulse();
    if (!shown) stopPulse();
    m_wasShown = shown;
    update();
}

void MacButtonNudgingBackgroundView::startPulse()
{
    if (LumbraStyle::reduceMotion()) {
        // A level of 0 makes paintEvent() return early, so reduced motion shows no ring.
        m_level = 0;
        return;
    }
    m_animation->stop();
    m_animation->start();
}

void MacButtonNudgingBackgroundView::stopPulse()
{
    m_animation->stop();
    m_level = 0;
}

bool MacButtonNudgingBackgroundView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_button) follow();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange: refresh(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void MacButtonNudgingBackgroundView::paintEvent(QPaintEvent*)
{
    if (!isShown() || m_level <= 0 || !m_button) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor accent = LumbraStyle::accentColor(this);
    accent.setAlphaF(float((LumbraStyle::increasedContrast() ? 1.0 : 0.28) * m_level));
    // At rest the ring is blurred away; it sharpens as it swells.
    const double width = lineWidth * m_level;
    // Shifts the button's rectangle into this widget's coordinates: a button at 20 with the halo
    // at 14 puts the ring at 6, then 6.5 after the inset.
    const QRectF ring = QRectF(m_button->geometry().translated(-pos())).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(ring, cornerRadius, cornerRadius);
    painter.setPen(QPen(accent, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace lumbra
