/*
 * Draws two pictures as the sides of a card, each turned and blurred according to its own level,
 * where 1 faces the viewer and 0 is edge-on. Showing the widget and moving the pointer in or out
 * call flip(), which hides one side through toggle() and, after a delay, brings in the other.
 * toggle() switches a side's flag at once and animates its level; every animation step repaints,
 * and paintEvent() derives the angles from the levels. Reduced motion is looked up at each use,
 * and then the angles are fixed whatever the levels are.
 */
#include "Ostrel/Panels/FlippableAppIcon.h"

#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Platform/Rotation3D.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>

namespace ostrel {
namespace {
// Shared by both sides, so they turn in the same perspective.
constexpr double kPerspective = -0.5;

bool reduceMotion(const QWidget* widget) { return resolveEnvironment(widget).reduceMotion; }
} // namespace

FlippableAppIcon::FlippableAppIcon(std::optional<QImage> frontside, std::optional<QImage> backside, double length, QWidget* parent)
    : QWidget(parent), m_frontside(std::move(frontside)), m_length(length)
{
    setObjectName(QStringLiteral("flippableAppIcon"));
    setAttribute(Qt::WA_Hover);
    // Relies on m_length, already set in the initialiser list.
    setFixedSize(sizeHint());
    m_backside = backside ? *backside : ImageAssets::image(QStringLiteral("appIconBackside"), QSize(int(length), int(length)), 2.0);
}

QSize FlippableAppIcon::sizeHint() const { return QSize(int(std::ceil(m_length)), int(std::ceil(m_length))); }

QImage FlippableAppIcon::placeholder(double side)
{
    // Twice the pixels at a ratio of 2: side 128 gives 256 by 256 pixels, drawn on in units of
    // 128, with an inset of 11.52 and a radius of 23.04.
    QImage image(QSize(int(std::ceil(side)), int(std::ceil(side))) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = 0.09 * side, radius = 0.18 * side;
    QPainterPath path;
    path.addRoundedRect(QRectF(inset, inset, side - 2 * inset, side - 2 * inset), radius, radius);
    painter.fillPath(path, QColor(0x8e, 0x8e, 0x93));
    return image;
}

double FlippableAppIcon::backAngle() const
{
    if (reduceMotion(this)) return -90;
    // Level 1 gives 0 degrees and level 0.5 gives -45; the front mirrors this with positive
    // angles, so both sides turn in the same direction.
    return -90 * (1 - m_backLevel);
}

double FlippableAppIcon::frontAngle() const
{
    if (reduceMotion(this)) return 0;
    return 90 * (1 - m_frontLevel);
}

void FlippableAppIcon::toggle(bool front, bool animated, bool overshoot)
{
    bool& flag = front ? m_frontsideVisible : m_backsideVisible;
    flag = !flag;
    double& level = front ? m_frontLevel : m_backLevel;
    // The overshooting curve takes the level past 1 before it settles: at 1.1 the front stands at
    // -9 degrees, a little beyond facing.
    const std::optional<AnimationSpec> motion = !animated ? std::nullopt
        : overshoot ? std::optional(AnimationSpec::timingCurve(0.34, 1.56, 0.64, 1.0, 0.22))
                    : std::optional(AnimationSpec::easeIn(0.11));
    // The setter holds a reference to a member, so it must not run after the widget is gone; the
    // widget is passed along as the animation's target.
    Animator::animate(this, front ? QStringLiteral("front") : QStringLiteral("back"), level, flag ? 1.0 : 0.0, motion, [this, &level](const QVariant& v) {
        level = v.toDouble();
        update();
    });
}

void FlippableAppIcon::flip()
{
    // Kept for the delayed step, because the first toggle may already have changed the flag by
    // then.
    const bool frontWasShowing = m_frontsideVisible;
    if (reduceMotion(this)) {
        toggle(true, false, false);
        toggle(false, false, false);
        return;
    }
    toggle(frontWasShowing, true, false);
    // The delay equals the ease-in time of the leaving side, so the other side starts once the
    // first is edge-on.
    Animator::after(this, 0.11, [this, frontWasShowing] { toggle(!frontWasShowing, true, true); });
}

void FlippableAppIcon::hover(bool hovering)
{
    if (reduceMotion(this)) return;
    m_hovering = hovering;
    Animator::animate(this, QStringLiteral("brightness"), m_brightness, hovering ? 0.064 : 0.0, AnimationSpec::easeInOut(0.23),
        [this](const QVariant& v) {
            m_brightness = v.toDouble();
            update();
        });
    flip();
}

void FlippableAppIcon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and do
    // not turn the card.
    if (event->spontaneous()) return;
    if (reduceMotion(this)) flip();
    else Animator::after(this, 0.28, [this] { flip(); });
}

void FlippableAppIcon::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    hover(true);
}

void FlippableAppIcon::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hover(false);
}

QImage FlippableAppIcon::frontImage() const
{
    if (m_frontside) return *m_frontside;
    const QIcon icon = QGuiApplication::windowIcon();
    // actualSize() may be smaller than asked for but not larger, so a small icon keeps its size
    // instead of being scaled up.
    const QSize natural = icon.isNull() ? QSize() : icon.actualSize(QSize(int(m_length), int(m_length)));
    if (!icon.isNull()) return icon.pixmap(natural, devicePixelRatioF()).toImage();
    return ImageAssets::image(QStringLiteral("appIconFallback"), {}, devicePixelRatioF());
}

void FlippableAppIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF square(0, 0, m_length, m_length);
    const QImage back = m_backside.isNull() ? placeholder(m_length) : m_backside;
    platform::drawTurned(painter, back, square, backAngle(), platform::RotationAxis::vertical, kPerspective, 3 * (1 - m_backLevel));
    // A picture given by the host fills the square; the defaults keep their own size, centred.
    const QImage front = frontImage();
    QRectF frontRect = square;
    if (!m_frontside && !front.isNull()) {
        // Measured in device-independent units: a 64 icon on a 128 card goes to (32, 32).
        const QSizeF natural = front.deviceIndependentSize();
        frontRect = QRectF(square.center() - QPointF(natural.width() / 2, natural.height() / 2), natural);
    }
    platform::drawTurned(painter, front, frontRect, frontAngle(), platform::RotationAxis::vertical, kPerspective,
        3 * (1 - m_frontLevel));
    if (m_brightness > 0) {
        // Plus adds light to what is already painted: at the full 0.064, about 16 of 255 to each
        // channel.
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.setOpacity(m_brightness);
        QPainterPath clip;
        clip.addRoundedRect(square, m_length * 0.2, m_length * 0.2);
        painter.fillPath(clip, Qt::white);
    }
}

} // namespace ostrel
