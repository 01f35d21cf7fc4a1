// Test entry shared by every test executable: a fresh set of XDG directories
// (so each run is a first launch), a Qt application object, then GoogleTest.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    home.setAutoRemove(true);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString dir = home.path() + "/" + QString::fromLatin1(name).toLower();
        QDir().mkpath(dir);
        qputenv(name, dir.toUtf8());
    }
    const QString runtime = home.path() + "/runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("GLYPHARY_TEST_HOME", home.path().toUtf8());
    // No desktop portal: tests see the palette's appearance unless they fake one.
    qputenv("GLYPHARY_NO_PORTAL", "1");
    qputenv("LC_ALL", qgetenv("GLYPHARY_TEST_LC_ALL").isEmpty() ? QByteArray("C.UTF-8") : qgetenv("GLYPHARY_TEST_LC_ALL"));

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
