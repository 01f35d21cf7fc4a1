#pragma once
// Whether a view's window is active: key and active both count, inactive does not.
#include "Ostrel/Style/ViewEnvironment.h"

namespace ostrel {

constexpr bool isActive(ControlActiveState state) { return state != ControlActiveState::inactive; }

} // namespace ostrel
