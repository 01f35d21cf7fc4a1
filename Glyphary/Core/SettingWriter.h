#pragma once
// Writes one setting a fixed delay after its last change (a newer change
// replaces the pending write). Each setting has its own writer, so a change of
// one never cancels another's write; a pending write is carried out at quit.
#include "Ostrel/Foundation/Queuer.h"

#include <QObject>
#include <chrono>
#include <functional>

namespace glyphary {

class SettingWriter : public QObject {
    Q_OBJECT
public:
    SettingWriter(std::chrono::milliseconds delay, std::function<void()> write, QObject* parent = nullptr);

    void schedule();
    void flush() { m_queuer.flush(); }
    bool isPending() const { return m_queuer.isPending(); }
    std::chrono::milliseconds delay() const { return m_queuer.delay(); }

private:
    ostrel::Queuer m_queuer;
    std::function<void()> m_write;
};

} // namespace glyphary
