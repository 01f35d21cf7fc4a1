#pragma once
// The delayed write under every persisted setting: it writes a fixed delay
// after its last change (a newer change replaces the pending write). Every
// live writer of the process is known, so the quit path carries out each
// pending write (flushAll: at aboutToQuit, and once more after the event loop
// has ended). One writer per setting, so a change of one never cancels
// another's write.
#include "Platform/Queuer.h"

#include <QObject>
#include <chrono>
#include <functional>

namespace platform {

class SettingWriter : public QObject {
    Q_OBJECT
public:
    SettingWriter(std::chrono::milliseconds delay, std::function<void()> write, QObject* parent = nullptr);
    ~SettingWriter() override;

    void schedule();
    void flush() { m_queuer.flush(); }
    bool isPending() const { return m_queuer.isPending(); }
    std::chrono::milliseconds delay() const { return m_queuer.delay(); }

    // Carries out every pending write of every live writer now.
    static void flushAll();

private:
    Queuer m_queuer;
    std::function<void()> m_write;
};

} // namespace platform
