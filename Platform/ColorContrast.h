#pragma once
// The legibility of one colour on another, as the common accessibility rules
// measure it: relative luminance and the contrast ratio (1 to 21), with the
// minimums for text and for a control's outline. A colour with alpha is
// measured as drawn, over its background.
#include <QColor>

namespace platform {

inline constexpr double minimumTextContrast = 4.5;
inline constexpr double minimumOutlineContrast = 3.0;

// The colour as it shows over an opaque background.
QColor composited(const QColor& over, const QColor& under);
double relativeLuminance(const QColor& color);
// The ratio of the lighter to the darker luminance (each plus 0.05); the foreground drawn over the background.
double contrastRatio(const QColor& foreground, const QColor& background);
// The colour moved towards black (or white, when that is the side of more
// contrast) in small steps until the other colour reaches the minimum on it,
// keeping its hue and alpha; the colour itself when it already does.
QColor withContrast(const QColor& color, const QColor& other, double minimum);

} // namespace platform
