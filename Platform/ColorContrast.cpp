/*
 * Measures how well one colour reads on another and shifts a colour until it reads well enough.
 * Translucent colours are first blended to what is seen, then turned into luminances, whose ratio
 * is the contrast. The adjustment repeats that measurement after each small change of lightness.
 */
#include "Platform/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

QColor composited(const QColor& over, const QColor& under)
{
    const double a = over.alphaF();
    auto mix = [a](double top, double bottom) { return float(top * a + bottom * (1 - a)); };
    return QColor::fromRgbF(mix(over.redF(), under.redF()), mix(over.greenF(), under.greenF()), mix(over.blueF(), under.blueF()));
}

double relativeLuminance(const QColor& color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrastRatio(const QColor& foreground, const QColor& background)
{
    // The ratio needs an opaque base, so a translucent background is laid on white first.
    const QColor under = background.alpha() == 255 ? background : composited(background, Qt::white);
    const double a = relativeLuminance(composited(foreground, under)), b = relativeLuminance(under);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor withContrast(const QColor& color, const QColor& other, double minimum)
{
    if (contrastRatio(other, color) >= minimum) return color;
    // Darken a colour under light text, lighten one under dark text.
    const bool darken = relativeLuminance(other) > relativeLuminance(color);
    QColor c = color.toHsl();
    // The step limit ends the loop when the minimum can't be reached; the result is then close to
    // black or white.
    for (int step = 0; step < 100 && contrastRatio(other, c) < minimum; ++step) {
        const float l = std::clamp(c.lightnessF() + (darken ? -0.01f : 0.01f), 0.0f, 1.0f);
        c.setHslF(c.hslHueF(), c.hslSaturationF(), l, color.alphaF());
    }
    return c.toRgb();
}

} // namespace platform
