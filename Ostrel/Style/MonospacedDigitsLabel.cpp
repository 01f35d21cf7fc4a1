/*
 * Paints one line of text through drawMonospacedDigits and asks for the room it needs. textWidth
 * measures with the same font, so the size hint and the drawing agree; a change of text or font
 * requests a new layout, a change of alignment only a repaint.
 */
#include "Ostrel/Style/MonospacedDigitsLabel.h"

#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/MonospacedDigits.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ostrel {

MonospacedDigitsLabel::MonospacedDigitsLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(text);
}

void MonospacedDigitsLabel::setText(const QString& text)
{
    if (text == m_text) return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
    // Emitted last, so a handler already sees the new text and accessible name. An equal text
    // returns earlier, which ends the loop of a two-way binding.
    emit textChanged(m_text);
}

void MonospacedDigitsLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    update();
}

double MonospacedDigitsLabel::textWidth() const { return monospacedDigitsWidth(font(), m_text); }

QSize MonospacedDigitsLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // A text 41.2 wide with side margins of 4 asks for 42 + 4 + 4 = 50.
    return QSize(int(std::ceil(textWidth())) + margins.left() + margins.right(),
        int(std::ceil(QFontMetricsF(font()).height())) + margins.top() + margins.bottom());
}

void MonospacedDigitsLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

void MonospacedDigitsLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // An enabled label uses the Active colours even in a window without focus.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const Qt::Alignment horizontal = (m_alignment & Qt::AlignHorizontal_Mask) ? (m_alignment & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
    const Qt::Alignment vertical = (m_alignment & Qt::AlignVertical_Mask) ? (m_alignment & Qt::AlignVertical_Mask) : Qt::AlignVCenter;
    drawMonospacedDigits(painter, QRectF(contentsRect()), horizontal | vertical, font(), m_text);
}

} // namespace ostrel
