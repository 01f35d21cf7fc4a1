#pragma once
// The delayed setting writer every module uses: it writes one setting a fixed
// delay after its last change (a newer change replaces the pending write) and
// carries out a pending write when the application quits. One writer per
// setting, so a change of one never cancels another's write. The owner writes
// a pending change itself when it goes away earlier (flush()).
#include "Platform/Queuer.h"

#include <QObject>
#include <chrono>
#include <functional>

namespace platform {

class SettingWriter : public QObject {
    Q_OBJECT
public:
    SettingWriter(std::chrono::milliseconds delay, std::function<void()> write, QObject* parent = nullptr);

    void schedule();
    void flush() { m_queuer.flush(); }
    bool isPending() const { return m_queuer.isPending(); }
    std::chrono::milliseconds delay() const { return m_queuer.delay(); }

private:
    Queuer m_queuer;
    std::function<void()> m_write;
};

} // namespace platform
