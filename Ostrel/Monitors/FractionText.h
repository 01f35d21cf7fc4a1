#pragma once
// The monitors' fraction texts: a fraction from 0 to 1 times 100, rounded to the
// nearest integer with halves away from zero, as bare digits ("13" for 0.125).
// A fraction that is not a finite number (a division by zero) gives "0".
#include <QString>

namespace ostrel {

QString percentFormatted(float fraction);

} // namespace ostrel
