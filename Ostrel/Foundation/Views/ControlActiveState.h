#pragma once
// Whether a view's window is active: key and active both count, inactive does not.
namespace ostrel {

enum class ControlActiveState { key, active, inactive };
constexpr bool isActive(ControlActiveState state) { return state != ControlActiveState::inactive; }

} // namespace ostrel
