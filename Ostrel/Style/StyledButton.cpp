/*
 * Joins Qt's button events to a ButtonStyle that does the measuring and drawing. Mouse events
 * update the hover flag, the animated hover level and the pointer offset; state() gathers these
 * with the pressed flag and a freshly resolved environment, and paintEvent() hands the result to
 * the style. Hover changes go through setHovered(), which lets the style refuse hover. The style
 * is dereferenced without a check, so it must never be null.
 */
#include "Ostrel/Style/StyledButton.h"

#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Foundation/Views/MouseOffsetTracker.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ostrel {

StyledButton::StyledButton(std::shared_ptr<const ButtonStyle> style, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_style(std::move(style))
{
    setText(text);
    // Without tracking, Qt sends move events only while a mouse button is held, and the offset
    // would freeze during plain hover.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(m_style->horizontalPolicy(), QSizePolicy::Fixed);
    new EnvironmentWatcher(this, [this] {
        updateGeometry();
        update();
    });
    // state() reads isDown(), so a repaint at both signals brings the pressed look on and off.
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
    updateAccessibleName();
}

void StyledButton::setButtonStyle(std::shared_ptr<const ButtonStyle> style)
{
    // Hover flag, level and offset carry over, so a swap under the pointer does not restart the
    // hover. The size policy and hint come from the style and must be refreshed with it.
    m_style = std::move(style);
    setSizePolicy(m_style->horizontalPolicy(), QSizePolicy::Fixed);
    updateGeometry();
    update();
}

void StyledButton::setAccessibleLabel(const QString& label)
{
    m_accessibleLabel = label;
    updateAccessibleName();
}

void StyledButton::setSystemImageName(const QString& name)
{
    m_systemImageName = name;
    updateGeometry();
    update();
}

ButtonState StyledButton::state() const
{
    ButtonState s;
    s.pressed = isDown();
    s.hovered = m_hovered;
    s.hoverLevel = m_hoverLevel;
    s.mouseOffset = m_mouseOffset;
    s.environment = resolveEnvironment(this);
    return s;
}

QSize StyledButton::sizeHint() const { return m_style->sizeHint(*this, resolveEnvironment(this)); }

void StyledButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_style->paint(painter, *this, state());
    // Keyboard focus shows as a ring in the focus colour, whatever the style draws.
    if (hasFocus() && window() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const ViewEnvironment env = resolveEnvironment(this);
        QColor ring = resolveSystemColor(SystemColor::keyboardFocusIndicator, env);
        ring.setAlphaF(env.isIncreasedContrast() ? 1.0f : 0.6f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        // The path lies 1 inside the edge because the pen is 2 wide: the stroke covers 0 to 2 and
        // is not clipped.
        painter.drawPath(roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), 6));
    }
}

void StyledButton::enterEvent(QEnterEvent* event)
{
    // The offset is stored before hover starts, so the first hover frame uses the entry point, not
    // the place where the pointer last left.
    m_mouseOffset = MouseOffsetTracker::offset(QSizeF(size()), event->position());
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void StyledButton::leaveEvent(QEvent* event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void StyledButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_style->tracksPointer(resolveEnvironment(this))) {
        m_mouseOffset = MouseOffsetTracker::offset(QSizeF(size()), event->position());
        // Hover can also begin here, for instance when the style starts tracking with the pointer
        // already inside. The bounds test matters because a held button keeps sending moves from
        // outside the widget.
        if (!m_hovered && rect().contains(event->position().toPoint())) setHovered(true);
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

bool StyledButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange) updateAccessibleName();
    const bool handled = QAbstractButton::event(event);
    // setText() announces itself through a layout request and a repaint, not an event of its own.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::UpdateRequest || event->type() == QEvent::Polish)
        updateAccessibleName();
    return handled;
}

void StyledButton::setHovered(bool hovered)
{
    const ViewEnvironment env = resolveEnvironment(this);
    // A style that does not track the pointer forces hover off, which also ends a hover begun
    // while it still did.
    if (!m_style->tracksPointer(env)) hovered = false;
    if (hovered == m_hovered) return;
    m_hovered = hovered;
    // The animation starts from the current level: leaving at 0.6 fades from 0.6 to 0, without a
    // jump to 1.
    Animator::animate(this, QStringLiteral("hover"), m_hoverLevel, hovered ? 1.0 : 0.0, m_style->hoverAnimation(env), [this](const QVariant& v) {
        m_hoverLevel = v.toDouble();
        update();
    });
    update();
}

void StyledButton::updateAccessibleName()
{
    // The label is drawn as it is (no mnemonics), so it names the button as it is.
    const QString value = text().isEmpty() ? toolTip() : text();
    const QString name = m_accessibleLabel.isEmpty() || value.isEmpty() ? m_accessibleLabel + value : m_accessibleLabel + QStringLiteral(", ") + value;
    // This runs on frequent events, so an unchanged name is not set again.
    if (accessibleName() != name) setAccessibleName(name);
}

} // namespace ostrel
