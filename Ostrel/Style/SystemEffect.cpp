/*
 * Derives a control's state colour by mixing it toward black or white, or by lowering its alpha.
 * withSystemEffect() picks the direction from the HSL lightness and mixed() does the blending.
 */
#include "Ostrel/Style/SystemEffect.h"

#include <algorithm>

namespace ostrel {
namespace {
// Moves each RGB channel by `amount` of its distance to the target and keeps the original alpha.
// With 0.18, a channel of 0.8 toward black becomes 0.656, and 0.2 toward white becomes 0.344.
QColor mixed(const QColor& color, const QColor& toward, float amount)
{
    const QColor c = color.toRgb();
    auto m = [amount](float a, float b) { return std::clamp(a + (b - a) * amount, 0.0f, 1.0f); };
    return QColor::fromRgbF(m(c.redF(), toward.redF()), m(c.greenF(), toward.greenF()), m(c.blueF(), toward.blueF()), c.alphaF());
}
} // namespace

QString name(SystemEffect effect)
{
    switch (effect) {
    case SystemEffect::none: return QStringLiteral("none");
    case SystemEffect::rollover: return QStringLiteral("rollover");
    case SystemEffect::pressed: return QStringLiteral("pressed");
    case SystemEffect::deepPressed: return QStringLiteral("deepPressed");
    case SystemEffect::disabled: return QStringLiteral("disabled");
    }
    return {};
}

QColor withSystemEffect(const QColor& color, SystemEffect effect)
{
    if (!color.isValid()) return color;
    // A lightness of exactly 0.5 counts as light, so pressing darkens it.
    const bool light = color.toHsl().lightnessF() >= 0.5f;
    const QColor darkenOrLighten = light ? QColor(Qt::black) : QColor(Qt::white);
    switch (effect) {
    case SystemEffect::none: return color;
    case SystemEffect::rollover: return mixed(color, Qt::white, 0.16f);
    case SystemEffect::pressed: return mixed(color, darkenOrLighten, 0.18f);
    case SystemEffect::deepPressed: return mixed(color, darkenOrLighten, 0.36f);
    case SystemEffect::disabled: {
        QColor c = color;
        // The factor applies to the existing alpha, so 0.8 becomes 0.4.
        c.setAlphaF(color.alphaF() * 0.5f);
        return c;
    }
    }
    return color;
}

} // namespace ostrel
