#include "Ostrel/Style/TextDrawing.h"

#include "Ostrel/Style/ShadowPainter.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace ostrel {

QFont kernedFont(const FontSpec& fontSpec, double kerning)
{
    QFont font = fontSpec.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, kerning);
    return font;
}

QString elidedLine(const QFont& font, const QString& text, double width)
{
    // Half a point of slack keeps a text that fits exactly from losing its last letter to rounding.
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width + 0.5);
}

void paintTextShadow(QPainter& painter, const QRectF& rect, const QFont& font, const QString& text, const QColor& color, double radius)
{
    if (!color.isValid() || color.alpha() == 0 || text.isEmpty()) return;
    const QFontMetricsF metrics(font);
    QPainterPath glyphs;
    glyphs.addText(QPointF(rect.center().x() - metrics.horizontalAdvance(text) / 2, rect.center().y() + (metrics.ascent() - metrics.descent()) / 2),
        font, text);
    paintShadow(painter, glyphs, color, radius);
}

} // namespace ostrel
