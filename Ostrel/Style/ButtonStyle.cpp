/*
 * Defaults for styles that override neither hook: hover changes apply at once and the pointer is
 * tracked.
 */
#include "Ostrel/Style/ButtonStyle.h"

#include "Ostrel/Style/AnimationSpec.h"

namespace ostrel {

std::optional<AnimationSpec> ButtonStyle::hoverAnimation(const ViewEnvironment&) const { return std::nullopt; }
bool ButtonStyle::tracksPointer(const ViewEnvironment&) const { return true; }

} // namespace ostrel
