/*
 * Takes over a button's painting through an event filter, so the button needs no subclass. apply
 * installs the filter and fixes the button's size. From then on enter and leave events set the
 * hover flag, and paint events build a Look from hover, pressed state and environment and draw it.
 * Measuring and drawing derive their font the same way, so the size fits the label.
 */
#include "Ostrel/Panels/MacListHeaderFooterButtonStyle.h"

#include "Ostrel/Style/TextDrawing.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ostrel {
namespace {
QFont labelFont(const MacListHeaderFooterButtonStyle::Look& look) { return kernedFont(look.font, look.kerning); }
} // namespace

MacListHeaderFooterButtonStyle::MacListHeaderFooterButtonStyle(double topLeft, double topRight, double bottomLeft, double bottomRight)
    : m_topLeft(topLeft), m_topRight(topRight), m_bottomLeft(bottomLeft), m_bottomRight(bottomRight)
{
}

MacListHeaderFooterButtonStyle* MacListHeaderFooterButtonStyle::apply(QAbstractButton* button, double topLeft, double topRight,
    double bottomLeft, double bottomRight)
{
    if (!button) return nullptr;
    // A button keeps one style: applying again removes the old filter and starts over with the new
    // radii and the hover flag off.
    if (auto* existing = of(button)) {
        button->removeEventFilter(existing);
        delete existing;
    }
    auto* style = new MacListHeaderFooterButtonStyle(topLeft, topRight, bottomLeft, bottomRight);
    style->setParent(button);
    button->setAttribute(Qt::WA_Hover);
    button->installEventFilter(style);
    style->fitSize(button);
    button->update();
    return style;
}

MacListHeaderFooterButtonStyle* MacListHeaderFooterButtonStyle::of(const QAbstractButton* button)
{
    // Only direct children are searched, so a style belonging to a button nested inside this one
    // is not returned.
    return button ? button->findChild<MacListHeaderFooterButtonStyle*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

MacListHeaderFooterButtonStyle::Look MacListHeaderFooterButtonStyle::look(bool isHovering, bool isPressed, const ViewEnvironment& env) const
{
    // At rest the glow and background have opacity 0, so only the label shows, at 0.8. Hovering
    // raises that to 1.0. Pressing gives 0.64 whether hovered or not, but the colours still follow
    // the hover state.
    const Color tone = Color::system(isHovering ? SystemColor::controlAccent : SystemColor::secondary);
    Look look {FontSpec::textStyle(TextStyle::caption2), 0.1, tone, tone.opacity(isHovering ? 0.24 : 0), 3, QMarginsF(6, 6, 6, 6),
        DifferentlyRoundedRectangle(m_topLeft, m_topRight, m_bottomLeft, m_bottomRight),
        tone.opacity(isHovering ? (env.isLight() ? 0.14 : 0.1) : 0), isPressed ? 0.64 : (isHovering ? 1.0 : 0.8)};
    return look;
}

QSizeF MacListHeaderFooterButtonStyle::sizeFor(const QString& label) const
{
    // The resting look serves for every state, because hover and press change neither font,
    // kerning nor padding. An advance of 40.2 and a height of 13.5 give 41 + 12 = 53 by 14 + 12 =
    // 26.
    const Look l = look(false, false, {});
    const QFontMetricsF metrics(labelFont(l));
    return {std::ceil(metrics.horizontalAdvance(label)) + l.padding.left() + l.padding.right(),
        std::ceil(metrics.height()) + l.padding.top() + l.padding.bottom()};
}

void MacListHeaderFooterButtonStyle::paint(QPainter& painter, const QRectF& bounds, const QString& label, const Look& look,
    const ViewEnvironment& env) const
{
    painter.save();
    // Multiplied rather than replaced, so an opacity the caller has set on the painter still
    // counts.
    painter.setOpacity(painter.opacity() * look.opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shape lays itself out from (0, 0), so draw it in the button's own coordinates.
    painter.translate(bounds.topLeft());
    painter.fillPath(look.background.path(QRectF(QPointF(), bounds.size())), look.backgroundColor.resolve(env));
    const QRectF text = QRectF(QPointF(), bounds.size()).marginsRemoved(look.padding);
    const QFont font = labelFont(look);
    const QString shown = elidedLine(font, label, text.width());
    // Drawn before the label so that the glow lies beneath it.
    paintTextShadow(painter, text, font, shown, look.glow.resolve(env), look.glowRadius);
    painter.setFont(font);
    painter.setPen(look.tone.resolve(env));
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

void MacListHeaderFooterButtonStyle::fitSize(QAbstractButton* button)
{
    const QSize size = sizeFor(button->text()).toSize();
    // Both limits are compared, so a button already fixed at this size is not given it again.
    if (button->minimumSize() != size || button->maximumSize() != size) button->setFixedSize(size);
}

bool MacListHeaderFooterButtonStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave: {
        // Lit only while inside and the window is not inactive; a button lit
        // when its window goes inactive stays lit until the pointer leaves.
        const bool inside = event->type() == QEvent::Enter;
        m_hovering = inside && !resolveEnvironment(button).isInactive();
        button->update();
        break;
    }
    case QEvent::Paint: {
        const QSize wanted = sizeFor(button->text()).toSize();
        // Catches a label changed since the last sizing. The resize is queued to keep geometry
        // changes out of painting, and with the style as context the call is dropped if the style
        // is deleted first.
        if (button->size() != wanted) QMetaObject::invokeMethod(this, [this, button] { fitSize(button); }, Qt::QueuedConnection);
        QPainter painter(button);
        const ViewEnvironment env = resolveEnvironment(button);
        paint(painter, QRectF(button->rect()), button->text(), look(m_hovering, button->isDown(), env), env);
        if (button->hasFocus()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(env.palette.color(QPalette::Highlight), 1));
            // A pen 1 wide reaches half a pixel to each side of its path. For a width of 60 the
            // path is 59 wide, and the shift puts it at 0.5 to 59.5, so the stroke covers 0 to 60.
            painter.drawPath(DifferentlyRoundedRectangle(m_topLeft, m_topRight, m_bottomLeft, m_bottomRight).path(QRectF(button->rect()).adjusted(0.5, 0.5, -0.5, -0.5)).translated(0.5, 0.5));
        }
        // Ends the event here, since the button's own painting would otherwise draw over this one.
        // Enter and leave events are passed on.
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ostrel
