#pragma once
// The sizes of the flat glyph preview for a card: the glyph's font size, the
// height of the glyph box and the heights of the four metric bands (ascender,
// cap height, x-height, descender), from the font's own metrics. Rounded
// values are rounded to one decimal, half away from zero. One point is one
// device-independent pixel.
#include <QFont>
#include <QSizeF>

namespace glyphary {

struct SymbolPreviewMetrics {
    double fontSize = 0;
    double descent = 0;
    double glyphBoxHeight = 0;
    double ascenderBand = 0;
    double capBand = 0;
    double xBand = 0;
    double descenderBand = 0;

    static double roundedToOneDecimal(double value);
    // min(width, height) x factor, rounded: 0.56 for the flat preview, 0.052 for the 3D one.
    static double glyphSize(const QSizeF& size, double factor);
    // The metrics of a font whose point size is the glyph's size.
    static SymbolPreviewMetrics measure(const QFont& font);
    // A font's point size set so that it draws `points` device-independent pixels tall.
    static QFont atPixelSize(QFont font, double points);
};

} // namespace glyphary
