#include "Statistics/PersistedUsageValues.h"

namespace tamsel {

PersistedUsageValues::PersistedUsageValues(platform::UserDefaults& defaults, std::chrono::milliseconds writeDelay)
    : m_store(defaults), m_writeDelay(writeDelay), m_values(m_store.loadAll())
{
}

PersistedUsageValues::~PersistedUsageValues() { flush(); }

void PersistedUsageValues::queueStore(UsageValues::Kind kind)
{
    auto& slot = m_writers[size_t(kind)];
    // The write stores the values as they are when it runs; the destructor and the quit flush it.
    if (!slot) slot = std::make_unique<platform::SettingWriter>(m_writeDelay, [this, kind] { m_store.store(kind, m_values); });
    slot->schedule();
}

void PersistedUsageValues::flush()
{
    for (const auto& writer : m_writers)
        if (writer) writer->flush();
}

bool PersistedUsageValues::hasPendingWrites() const
{
    for (const auto& writer : m_writers)
        if (writer && writer->isPending()) return true;
    return false;
}

} // namespace tamsel
