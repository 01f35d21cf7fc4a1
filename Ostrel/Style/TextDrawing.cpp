#include "Ostrel/Style/TextDrawing.h"

#include "Ostrel/Style/ShadowPainter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>

namespace ostrel {

QFont kernedFont(const FontSpec& fontSpec, double kerning)
{
    QFont font = fontSpec.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, kerning);
    return font;
}

QFont fittedFont(const FontSpec& fontSpec, double kerning, const QString& text, double width, double minimumScale)
{
    // The same half point of slack as elidedLine, so a text that fits at one size is neither cut nor shrunk.
    const auto fits = [&](const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text) <= width + 0.5; };
    const QFont natural = kernedFont(fontSpec, kerning);
    if (text.isEmpty() || fits(natural)) return natural;
    const double advance = QFontMetricsF(natural).horizontalAdvance(text);
    // Glyph widths do not shrink quite in proportion (hinting, the fixed kerning): step down from the estimate until it fits.
    double scale = std::clamp(width / advance, minimumScale, 1.0);
    FontSpec smaller = fontSpec;
    for (;;) {
        smaller.pointSize = fontSpec.pointSize * scale;
        const QFont font = kernedFont(smaller, kerning);
        if (scale <= minimumScale || fits(font)) return font;
        scale = std::max(minimumScale, scale - 0.02);
    }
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
