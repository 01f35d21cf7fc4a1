#pragma once
// What a recorder works with besides its configuration: the defaults store,
// the clock, the power source, the review prompt, the bundle whose build it
// records and its delays. Every member left empty takes the system's own.
#include "Platform/Bundle.h"
#include "Platform/UserDefaults.h"
#include "Statistics/Clock.h"
#include "Platform/PowerSource.h"
#include "Statistics/ReviewPrompter.h"

#include <chrono>
#include <memory>

namespace tamsel {

struct TamselEnvironment {
    platform::UserDefaults* defaults = nullptr;
    const Clock* clock = nullptr;
    std::shared_ptr<platform::PowerSource> powerSource;
    std::shared_ptr<ReviewPrompter> reviewPrompter;
    const platform::Bundle* bundle = nullptr;
    std::chrono::milliseconds launchDelay{1000};
    std::chrono::milliseconds writeDelay{1000};
    // Activation and quit of the Qt application drive the active time.
    bool followApplication = true;
};

} // namespace tamsel
