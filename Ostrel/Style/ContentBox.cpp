/*
 * Draws a rounded panel by working out two complete looks, one with the pointer away and one with
 * it over the box, and blending them by a hover level from 0 to 1. Pointer events go through
 * setHovering, which moves m_hoverLevel and asks for a repaint. paintEvent then builds both looks
 * afresh from the current environment, so nothing about theme or contrast is cached here. The two
 * static functions read no member, so the same panel can be drawn into another painter without a
 * ContentBox.
 */
#include "Ostrel/Style/ContentBox.h"

#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/ImagePattern.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/ShadowPainter.h"

#include <QEnterEvent>
#include <QPainter>

namespace ostrel {

namespace {
// Opacities of the primary colour at the two ends of the border gradient, for the light and the
// dark appearance.
struct Opacities { double lightTop, lightBottom, darkTop, darkBottom; };

Opacities borderOpacities(BackgroundLevelColor level, bool hovered)
{
    using L = BackgroundLevelColor;
    if (hovered) {
        if (level == L::secondary || level == L::tertiary) return {0.16, 0.20, 0.12, 0.15};
        return {0.16, 0.20, 0.14, 0.22};
    }
    if (level == L::secondary) return {0.09, 0.15, 0.07, 0.11};
    if (level == L::tertiary) return {0.06, 0.08, 0.08, 0.10};
    return {0.07, 0.10, 0.11, 0.15};
}
} // namespace

ContentBox::ContentBox(double cornerRadius, std::optional<images::Pattern> pattern, BackgroundLevelColor level, bool hoverEffect, QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_pattern(pattern), m_level(level), m_hoverEffect(hoverEffect)
{
    setAttribute(Qt::WA_Hover);
    m_watcher = new EnvironmentWatcher(this);
}

ContentBox::Look ContentBox::look(BackgroundLevelColor level, std::optional<images::Pattern> pattern, bool hoverEffect, bool isHovering,
    const ViewEnvironment& env)
{
    const bool increased = env.isIncreasedContrast();
    const bool hovered = hoverEffect && isHovering;
    Look look;
    look.fill = colorView(level);
    look.pattern = pattern;
    look.patternOverhang = 1.5;
    look.shadowColor = increased ? Color::system(SystemColor::clear) : Color::system(SystemColor::primary).opacity(hovered ? 0.12 : 0.04);
    look.shadowRadius = 2;
    look.shadowOffset = {0, 1.5};
    // Tests isHovering rather than hovered, so under increased contrast the border thickens even
    // for a box built without the hover effect.
    look.borderWidth = isHovering && increased ? 2 : 1;
    if (increased) {
        look.borderTop = look.borderBottom = Color::system(SystemColor::secondary);
    } else {
        const Opacities o = borderOpacities(level, hovered);
        look.borderTop = Color::system(SystemColor::primary).opacity(env.isLight() ? o.lightTop : o.darkTop);
        look.borderBottom = Color::system(SystemColor::primary).opacity(env.isLight() ? o.lightBottom : o.darkBottom);
    }
    return look;
}

void ContentBox::paint(QPainter& painter, const QRectF& rect, double cornerRadius, const Look& idle, const Look& hovered, double hoverLevel,
    const ViewEnvironment& env)
{
    auto mix = [&](const Color& a, const Color& b) { return Animator::interpolate(a.resolve(env), b.resolve(env), hoverLevel).value<QColor>(); };
    const QPainterPath shape = roundedRectPath(rect, cornerRadius);
    // Radius, offset, fill and pattern are taken from the idle look alone, because look() gives
    // both states the same values for them.
    paintShadow(painter, shape, mix(idle.shadowColor, hovered.shadowColor), idle.shadowRadius, idle.shadowOffset);

    painter.save();
    // The clip cuts the fill and the overhanging tiles to the rounded shape; restoring afterwards
    // lets the border be drawn unclipped.
    painter.setClipPath(shape);
    painter.fillPath(shape, idle.fill.resolve(env));
    if (idle.pattern) {
        const double o = idle.patternOverhang;
        ImagePattern::paint(painter, rect.adjusted(-o, -o, o, o), *idle.pattern);
    }
    painter.restore();

    // The width is not blended: it switches halfway, while the colours change gradually.
    const double width = hoverLevel >= 0.5 ? hovered.borderWidth : idle.borderWidth;
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, mix(idle.borderTop, hovered.borderTop));
    gradient.setColorAt(1, mix(idle.borderBottom, hovered.borderBottom));
    QPen pen(QBrush(gradient), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Insetting by half the pen width keeps the stroke inside rect, and the radius shrinks with
    // it: width 2 and radius 10 give an inset of 1 and a radius of 9.
    const double h = width / 2;
    painter.drawPath(roundedRectPath(rect.adjusted(h, h, -h, -h), std::max(0.0, cornerRadius - h)));
    painter.restore();
}

void ContentBox::setHovering(bool hovering)
{
    const ViewEnvironment env = m_watcher->environment();
    if (env.reduceMotion || hovering == m_hovering) return;
    m_hovering = hovering;
    const std::optional<AnimationSpec> motion = env.isIncreasedContrast() ? std::nullopt : std::optional(AnimationSpec::easeIn(0.11));
    // Starts from the current level, so a pointer that leaves midway fades back from what is on
    // screen. The flag above has already changed by then.
    Animator::animate(this, QStringLiteral("hover"), m_hoverLevel, hovering ? 1.0 : 0.0, motion, [this](const QVariant& v) {
        m_hoverLevel = v.toDouble();
        update();
    });
    emit isHoveringChanged(hovering);
}

void ContentBox::enterEvent(QEnterEvent* event)
{
    setHovering(true);
    QWidget::enterEvent(event);
}

void ContentBox::leaveEvent(QEvent* event)
{
    setHovering(false);
    QWidget::leaveEvent(event);
}

void ContentBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ViewEnvironment env = m_watcher->environment();
    // Leave room for the shadow below the panel.
    const QRectF box = QRectF(rect()).adjusted(0, 0, 0, -3);
    // The hovered look is reached while the pointer is over the box; m_hoverLevel eases between the two.
    const Look idle = look(m_level, m_pattern, m_hoverEffect, false, env);
    // Without the hover effect and at normal contrast both looks come out equal, so m_hoverLevel
    // then has no visible effect.
    const Look hovered = look(m_level, m_pattern, m_hoverEffect, true, env);
    paint(painter, box, m_cornerRadius, idle, hovered, m_hoverLevel, env);
}

} // namespace ostrel
