#pragma once
// A scheduled action that can be cancelled before it runs (a finished item is unaffected).
#include <functional>
#include <memory>

namespace platform {

class WorkItem {
public:
    explicit WorkItem(std::function<void()> action) : m_action(std::move(action)) {}
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    bool hasRun() const { return m_ran; }
    // Runs the action once unless cancelled.
    void perform()
    {
        if (m_cancelled || m_ran) return;
        m_ran = true;
        auto action = std::move(m_action);
        m_action = nullptr;
        if (action) action();
    }

private:
    std::function<void()> m_action;
    bool m_cancelled = false;
    bool m_ran = false;
};

using WorkItemPtr = std::shared_ptr<WorkItem>;

} // namespace platform
