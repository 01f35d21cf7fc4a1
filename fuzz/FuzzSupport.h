#pragma once
// What every fuzz target needs: a Qt application object with fresh XDG folders (so
// nothing reaches the user's files) and no log output, and a way to report a broken
// invariant as a crash that the fuzzer keeps.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

// A folder of its own for targets that read and write files; in memory where there is
// /dev/shm, since every write syncs the file and its folder.
inline QString scratchFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/glyphary-fuzz-XXXXXX") : QString());
    return dir.path();
}

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

inline void prepare()
{
    static bool done = [] {
        static QTemporaryDir home(scratchFolder() + QStringLiteral("/home-XXXXXX"));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString dir = home.path() + "/" + QString::fromLatin1(name).toLower();
            QDir().mkpath(dir);
            qputenv(name, dir.toUtf8());
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("LC_ALL", "C.UTF-8");
        qInstallMessageHandler(quiet);
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        return true;
    }();
    (void)done;
}

[[noreturn]] inline void broken(const char* what)
{
    std::fprintf(stderr, "Broken invariant: %s\n", what);
    std::abort();
}

inline QByteArray bytes(const uint8_t* data, size_t size) { return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)); }

} // namespace fuzzsupport

#define FUZZ_CHECK(condition) \
    do { \
        if (!(condition)) fuzzsupport::broken(#condition); \
    } while (false)
