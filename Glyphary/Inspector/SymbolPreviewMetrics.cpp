/*
 * Turns a card size into a glyph size, and a font into the heights of the glyph box and its bands.
 * measure reads the metrics through atPixelSize, which the flat preview also uses to draw text, so
 * bands and glyph share one scale.
 */
#include "Glyphary/Inspector/SymbolPreviewMetrics.h"

#include "Ostrel/Style/FontSpec.h"

#include <QFontMetricsF>
#include <cmath>

namespace glyphary {

double SymbolPreviewMetrics::roundedToOneDecimal(double value) { return std::round(value * 10) / 10; }

double SymbolPreviewMetrics::glyphSize(const QSizeF& size, double factor)
{
    return roundedToOneDecimal(std::min(size.width(), size.height()) * factor);
}

QFont SymbolPreviewMetrics::atPixelSize(QFont font, double points)
{
    // The style kit's conversion from points to Qt's resolution-scaled sizes.
    const double scale = ostrel::FontSpec::system(100).font().pointSizeF() / 100;
    // Qt accepts only point sizes above zero, so a card with no room still gets 0.1.
    font.setPointSizeF(std::max(points, 0.1) * scale);
    return font;
}

SymbolPreviewMetrics SymbolPreviewMetrics::measure(const QFont& font)
{
    const double size = font.pointSizeF();
    const QFontMetricsF m(atPixelSize(font, size));
    SymbolPreviewMetrics r;
    r.fontSize = size;
    r.descent = std::abs(m.descent());
    r.glyphBoxHeight = roundedToOneDecimal(size + r.descent);
    r.ascenderBand = roundedToOneDecimal(m.ascent() - m.capHeight());
    r.capBand = roundedToOneDecimal(m.capHeight() - m.xHeight());
    r.xBand = m.xHeight();
    r.descenderBand = r.descent;
    return r;
}

} // namespace glyphary
