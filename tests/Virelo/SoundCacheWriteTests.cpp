// The WAV copy of the one CAF sound goes through the atomic writer: a write that fails
// leaves no copy (and no broken one) in the cache, plays the original, and says why.
#include "Platform/AtomicFileWriter.h"
#include "Platform/Bundle.h"
#include "TestSupport.h"
#include "Virelo/MultimediaSoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SoundCache, AFailedWriteOfTheWavCopyLeavesNoCopyAndSaysWhy)
{
    QTemporaryDir cache;
    const QByteArray previous = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const QString caf = QCoreApplication::applicationDirPath() + "/../share/glyphary/Virelo_Virelo.bundle/2023-microwaveBing.caf";
    ASSERT_TRUE(QFile::exists(caf)) << caf.toStdString();
    const QString folder = cache.path() + "/glyphary/sounds";
    using Kind = platform::AtomicFileWriter::InjectedFailure::Kind;
    for (const auto kind : {Kind::shortWrite, Kind::fileTooLarge, Kind::noSpaceAtFlush}) {
        testsupport::LogCapture capture;
        QString played;
        {
            const platform::AtomicFileWriter::ScopedFailure failure({kind, 44});
            played = virelo::MultimediaSoundPlayer::playablePath(caf);
        }
        EXPECT_EQ(played, caf) << "the original plays";
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no copy, whole or broken";
        EXPECT_TRUE(capture.contains("Unable to write the WAV copy")) << capture.messages().join('\n').toStdString();
    }
    const QString copy = virelo::MultimediaSoundPlayer::playablePath(caf);
    EXPECT_EQ(copy, folder + "/2023-microwaveBing.wav");
    EXPECT_GT(QFileInfo(copy).size(), 44);
    qputenv("XDG_CACHE_HOME", previous);
}
