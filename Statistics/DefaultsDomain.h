#pragma once
// Removes the persistent defaults domain named after a bundle's identifier.
#include "Platform/Bundle.h"
#include "Platform/UserDefaults.h"

namespace tamsel {

// False, changing nothing, when the bundle has no identifier; false too when the
// emptied domain could not be saved.
bool removeDomain(platform::UserDefaults& defaults, const platform::Bundle& bundle);

} // namespace tamsel
