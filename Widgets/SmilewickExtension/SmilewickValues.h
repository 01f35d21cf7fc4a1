#pragma once
// Smilewick: an emoji of the day, from the application's emoji group, without
// the flags and the crosses (names holding "Flag" or "Cross", case-sensitive).
#include "Widgets/Shared/DayWidgetValues.h"

namespace widgets {
const DayWidgetValues& smilewickValues();
}
