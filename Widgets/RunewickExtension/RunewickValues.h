#pragma once
// Runewick: a code point of the day, from every block but the two CJK ideograph
// blocks, the symbols' private-use block and the application's emoji.
#include "Widgets/Shared/DayWidgetValues.h"

namespace widgets {
const DayWidgetValues& runewickValues();
}
