#include "Platform/AtomicFileWriter.h"
#include "Platform/TerminationSignals.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Each case runs in a child process of its own: the handlers stay for the life of a process.
class TerminationSignalsTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(TerminationSignalsTest, TheFirstSignalQuitsThroughTheEventLoopAndRunsTheQuitFlush)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                platform::TerminationSignals::install();
                bool flushed = false;
                bool postedBeforeRan = false;
                QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { flushed = true; });
                ::raise(signalNumber);
                // Work posted before the signal is read still runs before the quit.
                QMetaObject::invokeMethod(qApp, [&] { postedBeforeRan = true; }, Qt::QueuedConnection);
                const int code = QCoreApplication::exec();
                std::_Exit(flushed && postedBeforeRan && code == 0 ? 7 : 1);
            },
            ::testing::ExitedWithCode(7), "")
            << signalNumber;
    }
}

TEST_F(TerminationSignalsTest, TheHandlerOnlyWakesTheEventLoop)
{
    EXPECT_EXIT(
        {
            auto& termination = platform::TerminationSignals::install();
            int received = 0;
            termination.setAction([&](int signalNumber) { received = signalNumber; });
            ::raise(SIGHUP);
            if (received != 0) std::_Exit(1); // acted inside the handler
            std::_Exit(testsupport::waitUntil([&] { return received == SIGHUP; }, 3000) ? 7 : 2);
        },
        ::testing::ExitedWithCode(7), "");
}

TEST_F(TerminationSignalsTest, ASecondSignalDuringTheQuitEndsTheProcessAtOnce)
{
    EXPECT_EXIT(
        {
            auto& termination = platform::TerminationSignals::install();
            // A quit that hangs: only the second signal can end it.
            termination.setAction([](int) {
                ::raise(SIGTERM);
                std::_Exit(1);
            });
            ::raise(SIGINT);
            testsupport::waitUntil([] { return false; }, 3000);
            std::_Exit(2);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

// A signal that comes before the application can act (the first moments of main) waits,
// blocked, and quits in order once the handlers are in.
TEST_F(TerminationSignalsTest, ASignalBeforeTheHandlersAreInQuitsInOrderOnceTheyAre)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                platform::TerminationSignals::blockUntilInstalled();
                ::raise(signalNumber);
                bool flushed = false;
                QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { flushed = true; });
                platform::TerminationSignals::install();
                const int code = QCoreApplication::exec();
                std::_Exit(flushed && code == 0 ? 7 : 1);
            },
            ::testing::ExitedWithCode(7), "")
            << signalNumber;
    }
}

// A file-size limit makes a write fail with a reason instead of killing the process.
TEST_F(TerminationSignalsTest, AFileSizeLimitIsAReportedWriteErrorNotAKill)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    ASSERT_TRUE(platform::AtomicFileWriter::write(path, QByteArray(100, 'e'), nullptr));
    EXPECT_EXIT(
        {
            platform::TerminationSignals::blockUntilInstalled();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1000;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            QString error;
            const bool written = platform::AtomicFileWriter::write(path, QByteArray(5000, 'l'), &error);
            QFile file(path);
            const bool earlierWhole = file.open(QIODevice::ReadOnly) && file.readAll() == QByteArray(100, 'e');
            std::_Exit(!written && earlierWhole && error.contains("File too large") ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}
