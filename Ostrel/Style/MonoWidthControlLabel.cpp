/*
 * Draws a value inside a width that several labels can share through one SharedWidth. A label
 * measures its text when polished and at each show and offers the result to widen; a larger one
 * raises the shared width, and widthChanged makes the connected labels lay themselves out and
 * repaint. sizeHint and textRect both read that width, or the text's own when there is no
 * SharedWidth.
 */
#include "Ostrel/Style/MonoWidthControlLabel.h"

#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/MonospacedDigits.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ostrel {

void SharedWidth::setWidth(double width)
{
    if (!std::isfinite(width) || width == m_width) return;
    m_width = width;
    emit widthChanged(m_width);
}

void SharedWidth::widen(double width)
{
    // With a width of 40, widen(36) changes nothing and widen(44) sets 44.
    if (std::isfinite(width) && width > m_width) setWidth(width);
}

MonoWidthControlLabel::MonoWidthControlLabel(const QString& verbatim, SharedWidth* width, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), m_text(verbatim), m_width(width), m_alignment(alignment), m_watcher(new EnvironmentWatcher(this))
{
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(verbatim);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    if (m_width) connect(m_width, &SharedWidth::widthChanged, this, [this] {
        updateGeometry();
        update();
    });
}

FontSpec MonoWidthControlLabel::font() { return FontSpec::textStyle(TextStyle::caption).withWeight(QFont::Medium).withMonospacedDigits(); }

double MonoWidthControlLabel::measuredWidth(const QString& text) { return monospacedDigitsWidth(font().font(), text); }

// The new text is not measured into the shared width here; the next show does that.
void MonoWidthControlLabel::setStringValue(const QString& text)
{
    if (text == m_text) return;
    m_text = text;
    setAccessibleName(text);
    update();
}

QRectF MonoWidthControlLabel::textRect() const
{
    const double textWidth = measuredWidth(m_text);
    const double reserved = m_width ? m_width->width() : textWidth;
    double x = 0;
    // With 60 reserved and a text 48 wide, x is 12 for right, 6 for centre and 0 otherwise.
    if (m_alignment & Qt::AlignRight) x = reserved - textWidth;
    else if (m_alignment & Qt::AlignHCenter) x = (reserved - textWidth) / 2;
    return {x, 0, textWidth, double(height())};
}

QSize MonoWidthControlLabel::sizeHint() const
{
    const QFontMetricsF metrics(font().font());
    const double reserved = m_width ? m_width->width() : measuredWidth(m_text);
    // Rounded up so that a fraction of a point is not cut off: 41.2 becomes 42.
    return {int(std::ceil(reserved)), int(std::ceil(metrics.height()))};
}

void MonoWidthControlLabel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_width) m_width->widen(measuredWidth(m_text));
}

bool MonoWidthControlLabel::event(QEvent* event)
{
    // Laid out before it is shown (a layout asks for its size first): the width is known by then.
    if (event->type() == QEvent::Polish && m_width) m_width->widen(measuredWidth(m_text));
    return QWidget::event(event);
}

void MonoWidthControlLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ViewEnvironment env = m_watcher->environment();
    painter.setPen(colors::secondaryReadingText().resolve(env));
    const Qt::Alignment vertical = (m_alignment & Qt::AlignVertical_Mask) ? (m_alignment & Qt::AlignVertical_Mask) : Qt::AlignVCenter;
    // textRect has already placed the text horizontally and is exactly as wide as it, so left
    // alignment is enough here.
    drawMonospacedDigits(painter, textRect(), vertical | Qt::AlignLeft, font().font(), m_text);
}

} // namespace ostrel
