#pragma once
// Sigilwick: a symbol of the day, from the private-use block that holds the symbols.
#include "Widgets/Shared/DayWidgetValues.h"

namespace widgets {
const DayWidgetValues& sigilwickValues();
}
