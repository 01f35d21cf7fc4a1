#pragma once
// The package's one logger, category "Tamsel".
#include "Platform/Log.h"

namespace tamsel {

const platform::Logger& logger();
// printf's "%f": six decimals.
QString fixed(double value);

} // namespace tamsel
