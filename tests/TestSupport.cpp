/*
 * Log capture works through one file-wide record list: while a LogCapture lives, Qt's message
 * handler appends to it, and the query methods copy lines out under the mutex. Because the list is
 * shared, keep one capture alive at a time. The wait functions pump the event loop of the calling
 * thread, so timers and queued calls go on running. FileSizeLimit and FilePermissionsHonoured save
 * a piece of process or thread state when built and put it back when destroyed, so they belong in
 * a local scope.
 */
#include "TestSupport.h"

#include <QHash>
#include <QMetaProperty>
#include <QThread>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {
namespace {
struct Record { QtMsgType type; QString category; QString message; };
// Guards g_records, since Qt calls the handler on whichever thread logs.
QMutex g_mutex;
QList<Record> g_records;
LogCapture* g_active = nullptr;

// Maps Qt's types to the level names that tests pass to lines(): an info message counts as
// "default", a warning as "error", and critical and fatal both as "fault".
QString levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("debug");
    case QtInfoMsg: return QStringLiteral("default");
    case QtWarningMsg: return QStringLiteral("error");
    case QtCriticalMsg:
    case QtFatalMsg: return QStringLiteral("fault");
    }
    return {};
}
} // namespace

// The previous handler is saved but not called, so captured messages do not reach its output.
LogCapture::LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handler)) { g_active = this; }
LogCapture::~LogCapture()
{
    // Comes before the clearing, so that messages logged from here on go to the previous handler.
    qInstallMessageHandler(m_previous);
    g_active = nullptr;
    QMutexLocker lock(&g_mutex);
    g_records.clear();
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QMutexLocker lock(&g_mutex);
    g_records.append({type, QString::fromUtf8(context.category ? context.category : ""), message});
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&g_mutex);
    QStringList out;
    for (const auto& r : g_records) out << r.message;
    return out;
}

bool LogCapture::contains(const QString& text) const
{
    // messages() takes and releases the mutex itself. Locking here as well would deadlock, as
    // QMutex is not recursive.
    const auto all = messages();
    for (const auto& m : all) if (m.contains(text)) return true;
    return false;
}

QStringList LogCapture::lines(const QString& category, const QString& level) const
{
    QMutexLocker lock(&g_mutex);
    QStringList out;
    for (const auto& r : g_records)
        if (r.category == category && (level.isEmpty() || levelName(r.type) == level)) out << r.message;
    return out;
}

void LogCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    g_records.clear();
}

bool PrivateBus::start()
{
    // --nofork keeps the daemon in the process QProcess started, so that terminate() reaches it;
    // --print-address puts the address on its standard output, where it is read below.
    m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
    if (!m_daemon.waitForStarted(3000) || !m_daemon.waitForReadyRead(3000)) return false;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    return !m_address.isEmpty();
}

PrivateBus::~PrivateBus()
{
    m_daemon.terminate();
    m_daemon.waitForFinished(2000);
}

bool waitUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    // A condition that comes true returns at once, so the bound only decides how
    // long a failing wait lasts; it is stretched for a machine that runs the whole
    // suite in parallel with other builds, where a 500 ms write may take seconds.
    const qint64 bound = qint64(timeoutMs) * 5;
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        // Asks once more, in case the condition came true after the loop's last check. With the
        // default of 3000 ms this point is reached after 15 seconds.
        if (timer.elapsed() > bound) return predicate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Unlike waitUntil, this takes the time as given, unstretched, and uses it up; it suits checks
// that nothing more happens.
void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

QStringList propertiesWithoutOwnNotify(const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    // Counts the properties per notify signal first, so that the second pass can name all sharers:
    // two properties with one signal give a count of 2, and both are listed. Inherited properties
    // lie below propertyOffset() and are left out.
    QHash<int, int> users;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        if (meta->property(i).hasNotifySignal()) ++users[meta->property(i).notifySignalIndex()];
    QStringList offenders;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal() || users.value(property.notifySignalIndex()) > 1) offenders << QString::fromLatin1(property.name());
    }
    return offenders;
}

FileSizeLimit::FileSizeLimit(quint64 bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previous[0] = limit.rlim_cur;
    m_previous[1] = limit.rlim_max;
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG. Hence it is
    // set before the limit is lowered.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, which is what allows the destructor to raise the soft one
    // again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{m_previous[0], m_previous[1]};
    // The limit goes back first; with the old handler already in place, a write in between could
    // still raise the signal.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}

namespace {
bool capabilities(__user_cap_data_struct (&data)[2], bool set)
{
    // Process id 0 means the calling thread, so a guard has to be destroyed on the thread that
    // built it. Version 3 splits the 64 capability bits over two structs.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}
} // namespace

FilePermissionsHonoured::FilePermissionsHonoured()
{
    __user_cap_data_struct data[2]{};
    if (!capabilities(data, false)) return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    // Both bits lie below 32, so the first struct is enough.
    const quint32 overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    if (!(data[0].effective & overrides)) return;
    // Cleared in the effective set alone; they stay in the permitted set, from which the
    // destructor can raise them again.
    data[0].effective &= ~overrides;
    m_changed = capabilities(data, true);
}

FilePermissionsHonoured::~FilePermissionsHonoured()
{
    if (!m_changed) return;
    __user_cap_data_struct data[2]{};
    if (!capabilities(data, false)) return;
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    capabilities(data, true);
}

} // namespace testsupport
