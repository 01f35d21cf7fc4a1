#pragma once
// A fraction as the progress views say it, for their text and screen readers:
// 0.42 is "42%" in the locale's digits and percent sign; the value is not
// clamped (1.5 is "150%"), NaN reads as 0.
#include <QLocale>
#include <QString>
#include <cmath>

namespace ostrel {

inline QString progressPercentText(double fraction, const QLocale& locale = QLocale())
{
    const double value = std::isfinite(fraction) ? fraction : 0.0;
    return locale.toString(value * 100, 'f', 0) + locale.percent();
}

} // namespace ostrel
