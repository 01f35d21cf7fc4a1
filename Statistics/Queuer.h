#pragma once
// The package's delayed write queue: every request replaces the one still
// waiting, and the survivor runs once after the delay on the main thread
// (a trailing-edge debounce). flush() runs a waiting action at once, so
// pending writes survive the application's quit.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace tamsel {

class Queuer : public QObject {
    Q_OBJECT
public:
    explicit Queuer(std::chrono::milliseconds delay, QObject* parent = nullptr);
    ~Queuer() override;

    std::chrono::milliseconds delay() const { return m_delay; }
    bool isPending() const { return m_timer.isActive(); }

    void queue(std::function<void()> action);
    // Runs the waiting action now; nothing when idle.
    void flush();

private:
    void run();

    std::chrono::milliseconds m_delay;
    QTimer m_timer;
    std::function<void()> m_workItem;
};

} // namespace tamsel
