// The Qt Multimedia player cleans up after sounds it cannot open.
#include "TestSupport.h"
#include "Virelo/MultimediaSoundPlayer.h"

#include <QCoreApplication>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <gtest/gtest.h>

TEST(MultimediaSoundPlayer, UnopenableFilesLeaveNoPlayerBehind)
{
    testsupport::LogCapture quiet;
    virelo::MultimediaSoundPlayer player;
    player.play("/nonexistent/folder/sound.wav", 0.5f);
    player.play("/nonexistent/folder/sound.m4a", 0.5f);
    auto* app = QCoreApplication::instance();
    EXPECT_TRUE(testsupport::waitUntil([app] {
        return app->findChildren<QSoundEffect*>(Qt::FindDirectChildrenOnly).isEmpty()
            && app->findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly).isEmpty();
    }, 12000));
}
