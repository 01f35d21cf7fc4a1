#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (logout, a terminal's Ctrl-C, a closed
// terminal) into an orderly quit through the event loop, so that every
// aboutToQuit flush runs: the handler only writes the signal's number to a
// pipe, and a socket notifier on the main thread acts on it. A second signal
// while the quit is under way ends the process at once.
// A program calls blockUntilInstalled() first thing in main: a signal that comes
// before the application can act waits, blocked, and install() lets it in. A size
// limit (SIGXFSZ) is ignored, so an oversized write fails with EFBIG and is reported.
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Blocks SIGTERM, SIGINT and SIGHUP (threads started later inherit that, so the
    // signals reach the main thread alone) and ignores SIGXFSZ. Call it before anything
    // else in main.
    static void blockUntilInstalled();

    // Installs the handlers once per process (later calls return the same
    // object) and unblocks the signals, so a signal held back since
    // blockUntilInstalled() quits now. Call it with the application object made, before its event loop.
    static TerminationSignals& install();

    // What the first signal does on the main thread; by default QCoreApplication::exit(0),
    // queued behind the events already posted.
    void setAction(std::function<void(int signalNumber)> action) { m_action = std::move(action); }

signals:
    void received(int signalNumber);

private:
    TerminationSignals(int readEnd, QObject* parent);
    void readPipe();

    int m_readEnd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void(int)> m_action;
};

} // namespace platform
