#pragma once
// Helpers shared by the test executables: log capture, a private bus,
// event-loop waits and the check of the observable-state convention.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace testsupport {

// Captures every Qt message (the platform logger writes through them) while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    QStringList messages() const;
    bool contains(const QString& text) const;
    // Lines of one category ("<subsystem>.<category>") and level ("debug", "default", "error", "fault").
    QStringList lines(const QString& category, const QString& level = {}) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler m_previous;
};

// A private D-Bus daemon of the test's own, stopped when it goes.
class PrivateBus {
public:
    // Starts the daemon; false when dbus-daemon is missing or does not answer.
    bool start();
    ~PrivateBus();
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// While alive, a file may grow to the given size only (RLIMIT_FSIZE, SIGXFSZ ignored):
// a write beyond it fails as on a full disk. Needs no privileges.
class FileSizeLimit {
public:
    explicit FileSizeLimit(quint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    quint64 m_previous[2];
    void (*m_previousHandler)(int);
};

// While alive, the calling thread honours file permissions even when it runs as root
// (its effective CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH are dropped). No-op otherwise.
class FilePermissionsHonoured {
public:
    FilePermissionsHonoured();
    ~FilePermissionsHonoured();
    FilePermissionsHonoured(const FilePermissionsHonoured&) = delete;
    FilePermissionsHonoured& operator=(const FilePermissionsHonoured&) = delete;

private:
    quint32 m_effective[2] = {0, 0};
    bool m_changed = false;
};

// Runs the event loop until the predicate holds or the timeout passes; returns the predicate.
bool waitUntil(const std::function<bool()>& predicate, int timeoutMs = 3000);
// Runs the event loop for the given time.
void spin(int ms);

// The properties of the object's own class that have no change signal of their
// own (none, or one shared with another property); empty when every published
// value follows the convention.
QStringList propertiesWithoutOwnNotify(const QObject& object);

} // namespace testsupport
