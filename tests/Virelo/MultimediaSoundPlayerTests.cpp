// The Qt Multimedia player, through the module the application loads: it cleans
// up after sounds it cannot open, and without the module every sound is skipped.
#include "TestSupport.h"
#include "Virelo/Module.h"
#include "Virelo/MultimediaSoundPlayer.h"

#include <QCoreApplication>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
bool noPlayerLeft()
{
    auto* app = QCoreApplication::instance();
    return app->findChildren<QSoundEffect*>(Qt::FindDirectChildrenOnly).isEmpty()
        && app->findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly).isEmpty();
}
} // namespace

TEST(MultimediaSoundPlayer, UnopenableFilesLeaveNoPlayerBehind)
{
    testsupport::LogCapture quiet;
    virelo::MultimediaSoundPlayer player;
    player.play("/nonexistent/folder/sound.wav", 0.5f);
    player.play("/nonexistent/folder/sound.m4a", 0.5f);
    EXPECT_TRUE(testsupport::waitUntil(noPlayerLeft, 12000));
}

TEST(MultimediaSoundPlayer, WithoutTheModuleSoundsAreSkippedWithOneLogLine)
{
    // A process of its own: a module, loaded or missing, is remembered for the life of the process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTemporaryDir empty;
            qputenv("GLYPHARY_MODULE_PATH", empty.path().toUtf8());
            testsupport::LogCapture log;
            virelo::MultimediaSoundPlayer player;
            for (const char* name : {"2022-accept.wav", "keyPull.m4a", "2023-microwaveBing.caf"})
                player.play(virelo::module().pathForResource(name, QString()), 0.5f);
            const QStringList errors = log.lines("io.glyphary.platform.ModuleLoader", "error");
            const bool reported = errors.size() == 1 && errors.first().startsWith("Unable to load module '" + empty.path() + "/libglyphary_multimedia.so'");
            std::_Exit(reported && noPlayerLeft() ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}
