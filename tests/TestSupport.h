#pragma once
// Helpers shared by the test executables: log capture and event-loop waits.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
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

} // namespace testsupport
