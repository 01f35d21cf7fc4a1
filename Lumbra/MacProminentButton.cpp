/*
 * Paints the whole button itself: fill() chooses the colour for the current state, and
 * paintEvent() lays down the capsule, the focus ring and the label in that order. sizeHint()
 * measures the label by the same mnemonic rule as the painting.
 */
#include "Lumbra/MacProminentButton.h"

#include "Lumbra/LumbraStyle.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace lumbra {

MacProminentButton::MacProminentButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setDefault(true);
    QFont medium = font();
    medium.setWeight(QFont::Medium);
    setFont(medium);
    setMinimumHeight(28);
}

QColor MacProminentButton::fill() const
{
    QColor color = LumbraStyle::prominentFill(this);
    if (isDown()) color = color.darker(115);
    if (!isEnabled()) color.setAlphaF(0.45f);
    return color;
}

QSize MacProminentButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    // Leaves 16 pixels at each side. A text 40 by 17 gives 72 by 28, since 17 + 10 falls short of
    // the minimum.
    return QSize(text.width() + 32, std::max(28, text.height() + 10));
}

void MacProminentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill());
    painter.drawRoundedRect(capsule, 5, 5);
    if (hasFocus()) {
        painter.setPen(QPen(LumbraStyle::primary(this, 0.85), 2));
        painter.setBrush(Qt::NoBrush);
        // The 2 pixel stroke is centred on a path 1 pixel inside the capsule, so its outer edge
        // meets the capsule's.
        painter.drawRoundedRect(capsule.adjusted(1, 1, -1, -1), 4, 4);
    }
    QColor textColor(Qt::white);
    if (!isEnabled()) textColor.setAlphaF(0.8f);
    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

} // namespace lumbra
