#include "Statistics/PersistedUsageValues.h"

namespace tamsel {

PersistedUsageValues::PersistedUsageValues(platform::UserDefaults& defaults, std::chrono::milliseconds writeDelay)
    : m_store(defaults), m_writeDelay(writeDelay), m_values(m_store.loadAll())
{
}

PersistedUsageValues::~PersistedUsageValues() { flush(); }

void PersistedUsageValues::queueStore(UsageValues::Kind kind)
{
    auto& slot = m_queuers[size_t(kind)];
    // A write already scheduled runs even after its queue is gone; the destructor flushes first.
    if (!slot) slot = std::make_unique<platform::Queuer>(m_writeDelay, nullptr, platform::Queuer::Lifetime::keepsPending);
    slot->queue([this, kind] { m_store.store(kind, m_values); });
}

void PersistedUsageValues::flush()
{
    for (const auto& queuer : m_queuers)
        if (queuer) queuer->flush();
}

bool PersistedUsageValues::hasPendingWrites() const
{
    for (const auto& queuer : m_queuers)
        if (queuer && queuer->isPending()) return true;
    return false;
}

} // namespace tamsel
