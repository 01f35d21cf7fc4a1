/*
 * Carries a termination signal from the signal handler to the Qt event loop through a pipe.
 * install creates the pipe, the object that reads it and the handlers, then unblocks the signals.
 * onSignal writes one byte, and the socket notifier wakes readPipe, which emits received and runs
 * the action. The handler reaches the rest only through the globals g_writeEnd and g_count.
 */
#include "Platform/TerminationSignals.h"

#include "Platform/Log.h"

#include <QCoreApplication>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace platform {

namespace {
const Logger& logger()
{
    static const Logger log(subsystem::platformLayer, "TerminationSignals");
    return log;
}

constexpr int handled[] = {SIGTERM, SIGINT, SIGHUP};

int g_writeEnd = -1;
// Shared by the three signals, so SIGTERM after SIGINT already counts as the second. It must be
// lock-free, because a lock taken in a handler could deadlock with the code it interrupted.
std::atomic<int> g_count{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Only async-signal-safe calls here: the first signal is handed to the event
// loop; a later one takes the default action (the process ends by that signal).
extern "C" void onSignal(int signalNumber)
{
    if (g_count.fetch_add(1) > 0) {
        ::signal(signalNumber, SIG_DFL);
        ::raise(signalNumber);
        return;
    }
    // The handler may interrupt code that is about to check errno, and the write could change it.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = saved;
}
sigset_t handledSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : handled) sigaddset(&set, signalNumber);
    return set;
}
} // namespace

void TerminationSignals::blockUntilInstalled()
{
    const sigset_t set = handledSet();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    ::signal(SIGXFSZ, SIG_IGN);
}

TerminationSignals& TerminationSignals::install()
{
    static TerminationSignals* instance = [] {
        int ends[2] = {-1, -1};
        // Non-blocking ends keep the handler from stalling on a full pipe and let the loop in
        // readPipe stop once the pipe is empty. Close-on-exec keeps both ends out of programs
        // started by this one.
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
            logger().error(fmt("Unable to create the signal pipe: '%s'", QString::fromLocal8Bit(std::strerror(errno))));
            return new TerminationSignals(-1, QCoreApplication::instance());
        }
        // Set before the handlers are installed, since onSignal writes to it.
        g_writeEnd = ends[1];
        auto* created = new TerminationSignals(ends[0], QCoreApplication::instance());
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signalNumber : handled)
            if (::sigaction(signalNumber, &action, nullptr) != 0)
                logger().error(fmt("Unable to handle signal %d", signalNumber));
        ::signal(SIGXFSZ, SIG_IGN);
        // A signal that came while they were blocked is delivered now, to the handler.
        const sigset_t set = handledSet();
        ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        return created;
    }();
    return *instance;
}

TerminationSignals::TerminationSignals(int readEnd, QObject* parent)
    : QObject(parent), m_readEnd(readEnd), m_action([](int) {
        // Queued behind what is already posted, so a change made just before the signal still lands.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    })
{
    // Without a pipe there is nothing to watch, so the object exists but no signal reaches it.
    if (m_readEnd < 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
}

void TerminationSignals::readPipe()
{
    unsigned char byte = 0;
    while (::read(m_readEnd, &byte, 1) == 1) {
        const int signalNumber = byte;
        logger().notice(fmt("Quitting on signal %d", signalNumber));
        // Listeners run before the action, so they see the signal before the quit is requested.
        emit received(signalNumber);
        if (m_action) m_action(signalNumber);
    }
}

} // namespace platform
