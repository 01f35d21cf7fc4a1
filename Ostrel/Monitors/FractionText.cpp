/*
 * Scales a fraction to percent and prints it as an integer, after a range check that keeps the
 * cast defined.
 */
#include "Ostrel/Monitors/FractionText.h"

#include <cmath>

namespace ostrel {

QString percentFormatted(float fraction)
{
    const float scaled = fraction * 100.0f;
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e15f) return QStringLiteral("0");
    const auto rounded = static_cast<long long>(std::round(scaled));
    return QString::number(rounded);
}

} // namespace ostrel
