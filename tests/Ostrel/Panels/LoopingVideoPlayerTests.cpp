/*
 * Exercises a looping video view from a missing file to real playback. Showing the view is what
 * creates its video loop; the loop owns the fade and the current frame, and the view paints that
 * frame scaled to cover its bounds. The playback test writes its own small film and waits on real
 * time, so it uses generous timeouts and is skipped where the multimedia module can't load.
 */
#include "Ostrel/Panels/LoopingVideoPlayer.h"
#include "Platform/MultimediaModule.h"
#include "Platform/VideoLoop.h"
#include "tools/gallery/MjpegAviWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMetaProperty>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// The frames are filled with (230, 20, 20), but Motion JPEG is lossy, so colours are matched by
// range rather than exactly.
bool isReddish(const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
} // namespace

TEST(LoopingVideoPlayer, AMissingFileLeavesTheViewEmptyAndNothingLoadsBeforeItShows)
{
    LoopingVideoPlayer video(QStringLiteral("no-such-video"), QStringLiteral("mov"), true);
    EXPECT_TRUE(video.videoUrl().toLocalFile().isEmpty());
    EXPECT_EQ(video.videoLoop(), nullptr) << "nothing of the media framework before it shows";
    EXPECT_EQ(video.opacity(), 0);
    video.resize(80, 60);
    video.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&video));
    QTest::qWait(50);
    // A loop may or may not exist once the view has been shown; if it does, it must hold no
    // picture.
    if (video.videoLoop()) {
        EXPECT_TRUE(video.videoLoop()->frame().isNull());
    }
    QImage image(video.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps the widget's own background off the image, so any
    // opaque pixel would come from the view's painting.
    video.render(&image, {}, {}, QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(40, 30).alpha(), 0) << "empty and transparent";
}

TEST(LoopingVideoPlayer, AspectFillCoversTheBoundsAndCrops)
{
    struct Case { QSizeF image; QRectF bounds; QRectF expected; };
    // The larger of the two scales wins. For 160x90 in 100x100 that is 100/90, giving a width of
    // 177.78 and an x of (100 - 177.78) / 2 = -38.89. The 32x18 picture doubles to fit 64x36
    // exactly, so nothing is cropped.
    const Case cases[] = {
        {{160, 90}, {0, 0, 100, 100}, {-38.888888888888886, 0, 177.77777777777777, 100}},
        {{90, 160}, {0, 0, 100, 100}, {0, -38.888888888888886, 100, 177.77777777777777}},
        {{32, 18}, {10, 10, 64, 36}, {10, 10, 64, 36}},
    };
    for (const auto& c : cases) {
        const QRectF r = platform::VideoLoop::aspectFillRect(c.image, c.bounds);
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-6);
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-6);
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-6);
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-6);
        EXPECT_TRUE(r.contains(c.bounds));
    }
}

TEST(LoopingVideoPlayer, PlaysSilentlyFadesInOverASecondAndLoops)
{
    if (!platform::multimediaModule()) GTEST_SKIP() << "the multimedia module cannot load here; the video is not played";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Five red frames at 10 per second: half a second, so a loop is seen quickly.
    QImage red(32, 18, QImage::Format_RGB32);
    red.fill(QColor(230, 20, 20));
    ASSERT_TRUE(gallery::MjpegAviWriter::write(folder.filePath(QStringLiteral("tiny.avi")), QList<QImage>(5, red), 10));
    const auto bundle = platform::Bundle::open(folder.path());
    ASSERT_TRUE(bundle);
    QWidget window;
    window.resize(120, 120);
    auto* video = new LoopingVideoPlayer(QStringLiteral("tiny"), QStringLiteral("avi"), *bundle, true, &window);
    video->setGeometry(0, 0, 120, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    platform::VideoLoop* loop = video->videoLoop();
    ASSERT_NE(loop, nullptr);
    // The player is handled as a plain QObject and its properties are read by name, so this test
    // needs no multimedia types.
    QObject* player = loop->player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->parent(), video);
    // In Qt Multimedia, a loop count of -1 means repeat without end.
    EXPECT_EQ(player->property("loops").toInt(), -1) << "endless";
    EXPECT_EQ(player->property("audioOutput").value<QObject*>(), nullptr) << "silent";
    // Must run right after the window is exposed, because the opacity climbs with real time.
    EXPECT_LT(loop->opacity(), 0.5) << "the fade starts near transparent";
    EXPECT_TRUE(loop->isFadingIn());
    int frames = 0;
    QObject::connect(loop, &platform::VideoLoop::frameChanged, [&] { ++frames; });
    QTRY_VERIFY_WITH_TIMEOUT(!loop->frame().isNull(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(loop->opacity(), 1.0, 3000);
    EXPECT_FALSE(loop->isFadingIn());
    EXPECT_TRUE(isReddish(loop->frame().pixelColor(16, 9)));
    // More frames than the file holds: the video has started again.
    QTRY_VERIFY_WITH_TIMEOUT(frames > 8, 8000);
    // Aspect fill: the 16:9 picture covers the square view, so its corners are red too.
    const QImage shown = video->grab().toImage();
    // Fitting the picture inside instead would make it 67.5 high, from y 26.25 to 93.75, and leave
    // both of these points uncovered.
    EXPECT_TRUE(isReddish(shown.pixelColor(2, 2)));
    EXPECT_TRUE(isReddish(shown.pixelColor(60, 117)));
    QPointer<QObject> playing = player;
    // Deleting the child first also takes it out of the window's children, so the window won't
    // delete it again.
    delete video;
    EXPECT_TRUE(playing.isNull()) << "the player ends with its view";
}
