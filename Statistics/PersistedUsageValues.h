#pragma once
// The recorder's usage values in memory, the truth while the process runs, and
// their four delayed writers (one per kind, made on first use, flushed at quit
// with every other setting): every write of a kind stores all values of that
// kind, so a newer request that replaces a waiting one never drops another
// value's change.
#include "Platform/SettingWriter.h"
#include "Statistics/UsageValueStore.h"
#include "Statistics/UsageValues.h"

#include <array>
#include <chrono>
#include <memory>

namespace tamsel {

class PersistedUsageValues {
public:
    // Loads every value from the store.
    PersistedUsageValues(platform::UserDefaults& defaults, std::chrono::milliseconds writeDelay);
    // Runs the writes still waiting.
    ~PersistedUsageValues();

    const UsageValues& values() const { return m_values; }
    UsageValues& values() { return m_values; }
    const UsageValueStore& store() const { return m_store; }

    // Queues the store of every value of the kind, with the values as they are when it runs.
    void queueStore(UsageValues::Kind kind);
    void flush();
    bool hasPendingWrites() const;

private:
    UsageValueStore m_store;
    std::chrono::milliseconds m_writeDelay;
    UsageValues m_values;
    std::array<std::unique_ptr<platform::SettingWriter>, 4> m_writers;
};

} // namespace tamsel
