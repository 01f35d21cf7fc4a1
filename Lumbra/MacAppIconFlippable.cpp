/*
 * Flips and paints the card from two levels, one per side, where 1 faces the viewer and 0 stands
 * edge-on. Show, enter and leave events call flip(), which runs turn() for the showing side and,
 * by timer, for the other. Each turn() drives an animation that writes its side's level and asks
 * for a repaint, and paintEvent() reads the levels back as angles and blur. The visible flags hold
 * the target of a turn, not its progress.
 */
#include "Lumbra/MacAppIconFlippable.h"

#include "Lumbra/LumbraStyle.h"
#include "Lumbra/Module.h"
#include "Lumbra/WhooshSound.h"
#include "Platform/Rotation3D.h"

#include <QEasingCurve>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QTimer>
#include <QVariantAnimation>

namespace lumbra {
namespace {
constexpr double kPerspective = -0.5;
constexpr int kFirstTurnMs = 280;
// Both the length of the first turn and the delay before the second, so the second starts as the
// first ends.
constexpr int kPhaseMs = 110;
constexpr int kSecondPhaseMs = 220;

QImage backsideImage(int length, qreal ratio)
{
    // The application's own back side wins over the package's.
    for (const QString& path : {platform::Bundle::main().pathForResource(QStringLiteral("AppIconMacBackside"), QStringLiteral("svg")),
             platform::Bundle::main().pathForResource(QStringLiteral("AppIconMacBackside"), QStringLiteral("png"))}) {
        if (path.isEmpty()) continue;
        QImageReader reader(path);
        // Decoding straight to device pixels keeps the image sharp: 128 at a ratio of 2 reads 256
        // x 256 pixels, which the ratio set below brings back to 128 logical ones.
        reader.setScaledSize(QSize(length, length) * ratio);
        QImage image = reader.read();
        if (!image.isNull()) {
            image.setDevicePixelRatio(ratio);
            return image;
        }
    }
    return LumbraStyle::image(QStringLiteral("AppIconMacBackside"), QSize(length, length), ratio);
}

QEasingCurve overshoot()
{
    // The second control value of 1.56 carries the curve past 1 before it settles. A front level
    // of 1.1, for example, gives 90 * (1 - 1.1) = -9 degrees, just beyond facing.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.34, 1.56), QPointF(0.64, 1.0), QPointF(1, 1));
    return curve;
}
} // namespace

MacAppIconFlippable::MacAppIconFlippable(QWidget* parent)
    : QWidget(parent), m_frontAnimation(new QVariantAnimation(this)), m_backAnimation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("appIconFlippable"));
    setFixedSize(length, length);
    setAttribute(Qt::WA_Hover);
    m_backside = backsideImage(length, devicePixelRatioF());
    connect(m_frontAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_frontLevel = v.toDouble();
        update();
    });
    connect(m_backAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_backLevel = v.toDouble();
        update();
    });
}

// The sides rest at opposite right angles, -90 for the back and 90 for the front. Reduced motion
// ignores the levels, so flips still change the state but not the angles.
double MacAppIconFlippable::backAngle() const { return LumbraStyle::reduceMotion() ? -90 : -90 * (1 - m_backLevel); }
double MacAppIconFlippable::frontAngle() const { return LumbraStyle::reduceMotion() ? 0 : 90 * (1 - m_frontLevel); }

void MacAppIconFlippable::turn(bool front, const QEasingCurve& curve, int ms)
{
    bool& flag = front ? m_frontsideVisible : m_backsideVisible;
    flag = !flag;
    QVariantAnimation* animation = front ? m_frontAnimation : m_backAnimation;
    animation->stop();
    // Starting from the current level rather than from 0 or 1 lets a turn that interrupts another
    // go on without a jump.
    animation->setStartValue(front ? m_frontLevel : m_backLevel);
    animation->setEndValue(flag ? 1.0 : 0.0);
    animation->setEasingCurve(curve);
    animation->setDuration(ms);
    animation->start();
}

void MacAppIconFlippable::flip()
{
    // Kept for the second phase, because the first turn changes the flag: with the icon showing,
    // m_frontsideVisible is already false when the timer fires. Passing this as context drops the
    // timer if the widget is destroyed first.
    const bool frontWasShowing = m_frontsideVisible;
    turn(frontWasShowing, QEasingCurve(QEasingCurve::InQuad), kPhaseMs);
    QTimer::singleShot(kPhaseMs, this, [this, frontWasShowing] { turn(!frontWasShowing, overshoot(), kSecondPhaseMs); });
    playWhooshSound(0.5f);
}

void MacAppIconFlippable::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // must not turn the card again.
    if (event->spontaneous()) return;
    if (LumbraStyle::reduceMotion()) flip();
    else QTimer::singleShot(kFirstTurnMs, this, &MacAppIconFlippable::flip);
}

void MacAppIconFlippable::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (!LumbraStyle::reduceMotion()) flip();
}

void MacAppIconFlippable::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!LumbraStyle::reduceMotion()) flip();
}

void MacAppIconFlippable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, length, length);
    QPainterPath clip;
    clip.addRoundedRect(square, 12, 12);
    painter.setClipPath(clip);
    const qreal ratio = devicePixelRatioF();
    // Fetched at each paint, so the icon matches the ratio of the screen it is drawn on.
    QImage front = applicationIcon().pixmap(QSize(length, length), ratio).toImage();
    front.setDevicePixelRatio(ratio);
    platform::drawTurned(painter, m_backside, square, backAngle(), platform::RotationAxis::vertical, kPerspective, backBlur());
    platform::drawTurned(painter, front, square, frontAngle(), platform::RotationAxis::vertical, kPerspective, frontBlur());
}

} // namespace lumbra
