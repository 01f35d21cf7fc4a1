// The package's animated pieces: image sequences, the halo, the moving dots,
// the flippable icon with its whoosh, the video player, and how reduced
// motion and inactive windows stop them.
#include "LumbraViewFixture.h"

#include "Lumbra/ImageSequence.h"
#include "Lumbra/MacAppIconFlippable.h"
#include "Lumbra/MacAssistantMainView.h"
#include "Lumbra/MacAssistantTermsStepView.h"
#include "Lumbra/MacButtonNudgingBackgroundView.h"
#include "Lumbra/MovingImageEffect.h"
#include "Lumbra/VideoLoopPlayer.h"
#include "Lumbra/WhooshSound.h"
#include "Platform/DesktopAppearance.h"
#include "Virelo/SoundEffect.h"
#include "Virelo/SoundPlayer.h"

#include <QEnterEvent>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVariantAnimation>

using namespace lumbratest;

namespace {
// Stands in for the real sound player: nothing is heard, and each request is kept as a path and
// volume pair in call order, so a test can check how many sounds were asked for, which ones and
// how loud.
class RecordingPlayer : public virelo::SoundPlayer {
public:
    void play(const QString& path, float volume) override { played.append({path, volume}); }
    QList<std::pair<QString, float>> played;
};

// The animation switch and the current sound player are shared by the whole process, so a test
// that changes either one would affect the tests after it; TearDown puts both back.
class LumbraEffects : public LumbraFixture {
protected:
    // Animations are set to on, not to whatever was found before the test, and the player is
    // cleared before the base class empties the user defaults.
    void TearDown() override
    {
        platform::DesktopAppearance::shared().applyAnimationsEnabled(true);
        virelo::SoundPlayer::setCurrent(nullptr);
        LumbraFixture::TearDown();
    }
    // The platform flag says that animations are enabled, the opposite of this argument:
    // reduceMotion(true) applies false.
    static void reduceMotion(bool on) { platform::DesktopAppearance::shared().applyAnimationsEnabled(!on); }
};

// With leftHalfOnly, columns 0 to 3 are painted and 4 to 7 stay transparent. That lopsided picture
// is what lets a test tell a mirrored frame from a plain one.
QImage square(const QColor& color, bool leftHalfOnly = false)
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with undefined pixels, so the unpainted half has to be
    // cleared for its alpha to be 0.
    image.fill(Qt::transparent);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < (leftHalfOnly ? 4 : 8); ++x) image.setPixelColor(x, y, color);
    return image;
}
} // namespace

TEST_F(LumbraEffects, SequenceDurationsFramesAndTint)
{
    // The expected values fit a division by 60 that drops the remainder: 120 frames give 2.0, 90
    // give 1.0 rather than 1.5, and 59 give 0.0. A duration passed in, such as 4.5, comes back
    // unchanged whatever the frame count.
    EXPECT_EQ(lumbra::ImageSequence::cycleDuration(120, std::nullopt), 2.0);
    EXPECT_EQ(lumbra::ImageSequence::cycleDuration(90, std::nullopt), 1.0);
    EXPECT_EQ(lumbra::ImageSequence::cycleDuration(59, std::nullopt), 0.0);
    EXPECT_EQ(lumbra::ImageSequence::cycleDuration(271, 4.5), 4.5);

    QTemporaryDir dir;
    // Number 2 is left out on purpose: asking for 0 to 3 below then finds three files for four
    // numbers.
    for (int i : {0, 1, 3}) square(Qt::black).save(dir.path() + QStringLiteral("/frame-%1.png").arg(i));
    const auto bundle = platform::Bundle::open(dir.path());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(lumbra::ImageSequence::keyFrames("frame", 0, 3, *bundle).size(), 3) << "the missing number is skipped";

    // The accent shows through the frame's opaque part, mirrored when asked.
    lumbra::ImageSequence mirrored({square(Qt::red, true)}, true, 1.0, std::nullopt, false, [] {});
    const QImage frame = mirrored.renderedFrame(0);
    // Source column 0 is opaque and lands in column 7 when mirrored, while the transparent column
    // 7 lands in column 0. The red of the source is gone: only its opacity counts, and the colour
    // is the tint.
    EXPECT_EQ(frame.pixelColor(7, 0).rgb(), mirrored.tint().rgb());
    EXPECT_EQ(frame.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(mirrored.animation()->loopCount(), -1);

    // The capture has to exist before the sequence is made, because the message is already
    // expected once the constructor has returned.
    testsupport::LogCapture log;
    lumbra::ImageSequence empty({}, false, std::nullopt, std::nullopt, false, [] {});
    EXPECT_TRUE(log.contains("ImageSequence received zero keyFrames."));

    // A repeat count of 1.0 makes the sequence finite, where std::nullopt above gave the endless
    // loop count of -1. One cycle lasts 0.05 s, so the 1000 ms limit is only room for a slow
    // machine.
    lumbra::ImageSequence once({square(Qt::black), square(Qt::white), square(Qt::black)}, false, 0.05, 1.0f, false, [] {});
    EXPECT_TRUE(testsupport::waitUntil([&] { return once.animation()->state() == QAbstractAnimation::Stopped; }, 1000));
    EXPECT_EQ(once.currentFrame(), 2) << "a finite sequence ends on its last frame";
}

// Takes one halo through four states in turn: active window, disabled, inactive window, and active
// again with reduced motion. Being shown and pulsing are separate answers, and only the last state
// has the ring shown without a pulse.
TEST_F(LumbraEffects, HaloPulsesOnlyForAnEnabledButtonInAnActiveWindowWithoutReducedMotion)
{
    QWidget window;
    auto* button = new QPushButton("Accept", &window);
    button->setGeometry(20, 20, 100, 30);
    lumbra::MacButtonNudgingBackgroundView halo(button);
    window.show();
    QApplication::setActiveWindow(&window);
    // The event loop has to run for the activation to reach the widgets; the same short spin
    // follows each later change of the active window.
    testsupport::spin(20);
    ASSERT_TRUE(window.isActiveWindow());
    EXPECT_TRUE(halo.isShown());
    EXPECT_TRUE(halo.isPulsing());
    EXPECT_EQ(halo.animation()->loopCount(), -1);
    // A full loop has two legs, so the duration is 2 * (800 + 400) = 2400 ms.
    EXPECT_EQ(halo.animation()->duration(), 2 * (800 + 400)) << "each leg 0.4 s after a pause of 0.8 s";
    // The ring reaches 6 pixels past the button on each side: a button at (20, 20) of 100 by 30
    // gives a halo at (14, 14) of 112 by 42.
    EXPECT_EQ(halo.geometry(), button->geometry().adjusted(-6, -6, 6, 6));

    halo.setDisabled(true);
    EXPECT_FALSE(halo.isShown());
    EXPECT_FALSE(halo.isPulsing());
    halo.setDisabled(false);
    EXPECT_TRUE(halo.isPulsing());

    QApplication::setActiveWindow(nullptr);
    testsupport::spin(20);
    EXPECT_FALSE(halo.isShown());
    EXPECT_FALSE(halo.isPulsing());

    // Motion is reduced while the window is inactive, so the activation that follows is the moment
    // at which the halo must show itself and yet not start.
    reduceMotion(true);
    QApplication::setActiveWindow(&window);
    testsupport::spin(20);
    EXPECT_TRUE(halo.isShown());
    EXPECT_FALSE(halo.isPulsing()) << "reduced motion: the ring never swells";
    EXPECT_EQ(halo.level(), 0);
}

TEST_F(LumbraEffects, MovingDotsStopWhileTheWindowIsInactiveAndStandStillWithReducedMotion)
{
    QWidget window;
    window.resize(200, 200);
    window.show();
    QApplication::setActiveWindow(&window);
    testsupport::spin(20);
    // The window owns the effect as its Qt parent and deletes it, so the test does not.
    auto* effect = new lumbra::MovingImageEffect(64, &window);
    effect->resize(200, 200);
    effect->show();
    EXPECT_TRUE(effect->isAnimating());
    QApplication::setActiveWindow(nullptr);
    testsupport::spin(20);
    EXPECT_FALSE(effect->isAnimating());
    EXPECT_EQ(effect->offset(), 0) << "the slide stops at once, at its resting place";
    QApplication::setActiveWindow(&window);
    testsupport::spin(20);
    EXPECT_TRUE(effect->isAnimating());

    reduceMotion(true);
    // A second effect, made when the setting is already on, checks that the animation does not
    // start at all; the first one covers stopping and resuming.
    auto* still = new lumbra::MovingImageEffect(64, &window);
    still->show();
    EXPECT_FALSE(still->isAnimating());
}

// The number of recorded sounds is carried through the whole test: 0 before a whoosh is handed
// over, 1 after the first shown icon, still 1 with the sound switched off, and 2 after the icon
// shown with reduced motion.
TEST_F(LumbraEffects, IconTurnsToItsFaceWithAWhooshAndNeverTurnsWithReducedMotion)
{
    auto player = std::make_shared<RecordingPlayer>();
    virelo::SoundPlayer::setCurrent(player);
    {
        lumbra::MacAppIconFlippable icon;
        // This flip has to come before setWhooshSound is called below, as it checks the silent
        // state.
        icon.flip();
        EXPECT_TRUE(player->played.isEmpty()) << "Lumbra has no whoosh until the application hands one over";
    }
    // As the application hands it over.
    lumbra::setWhooshSound({[](float volume) { virelo::playRegardlessOfSetting(virelo::SoundEffect::whoo5, volume); },
        virelo::isSystemInterfaceSoundEnabled});
    {
        lumbra::MacAppIconFlippable icon;
        EXPECT_TRUE(icon.backsideVisible());
        // At 90 degrees the front is edge-on and cannot be seen, so the icon starts with its back
        // showing and turns once it is shown.
        EXPECT_EQ(icon.frontAngle(), 90);
        icon.show();
        EXPECT_TRUE(testsupport::waitUntil([&] { return icon.frontsideVisible() && !icon.backsideVisible(); }, 1500));
        ASSERT_EQ(player->played.size(), 1);
        EXPECT_TRUE(player->played.first().first.endsWith("whoo5.wav"));
        EXPECT_EQ(player->played.first().second, 0.5f);
    }
    defaults().set("soundeffect.uiappaudio", false);
    {
        lumbra::MacAppIconFlippable icon;
        icon.flip();
        EXPECT_EQ(player->played.size(), 1) << "its own switch silences the whoosh";
    }
    // Without removing the key the last icon would stay silent too, and the count could not go
    // from 1 to 2.
    defaults().remove("soundeffect.uiappaudio");
    reduceMotion(true);
    lumbra::MacAppIconFlippable still;
    still.show();
    // Read straight after show() without waiting: with reduced motion the icon must already be in
    // its final position, the front flat at 0 and the back edge-on at -90.
    EXPECT_EQ(still.frontAngle(), 0);
    EXPECT_EQ(still.backAngle(), -90);
    EXPECT_EQ(player->played.size(), 2) << "the flip on appearing still sounds";
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent delivers the event before it returns, so the count can be checked on the next
    // line.
    QApplication::sendEvent(&still, &enter);
    EXPECT_EQ(player->played.size(), 2) << "hovering does nothing";
}

TEST_F(LumbraEffects, VideoIsMadeOnlyWhenShownMutedAndLooping)
{
    testsupport::LogCapture log;
    lumbra::VideoLoopPlayer video("missing", "mov", std::nullopt, true);
    EXPECT_EQ(video.player(), nullptr) << "nothing of the media framework before it shows";
    EXPECT_EQ(video.opacity(), 0);
    video.resize(100, 100);
    video.show();
    // The module's player, loaded through the module loader as the application does.
    auto* player = qobject_cast<QMediaPlayer*>(video.player());
    // The cast gives null both when no player was made and when the object is of another type; the
    // test stops here because the lines below use the pointer.
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->parent(), &video);
    EXPECT_EQ(player->loops(), int(QMediaPlayer::Infinite));
    EXPECT_EQ(player->audioOutput(), nullptr) << "silent";
    EXPECT_NE(player->videoSink(), nullptr);
    // No video is found under the name "missing", so the address stays empty and the log shows it
    // as ''. The player is still created.
    EXPECT_TRUE(video.videoUrl().toLocalFile().isEmpty());
    EXPECT_TRUE(log.contains("videoURL: ''"));
}

TEST_F(LumbraEffects, WithoutTheModuleTheVideoStaysEmpty)
{
    // A process of its own: a module, loaded or missing, is remembered for the life of the process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, which in the threadsafe style starts the test program
    // afresh, so a module loaded by the parent does not count. Exit code 7 means that all the
    // conditions held: a single error line despite two shows and a repaint, no player, and no
    // child objects. Any failure gives 1. std::_Exit ends the child without running destructors.
    EXPECT_EXIT(
        {
            QTemporaryDir empty;
            qputenv("GLYPHARY_MODULE_PATH", empty.path().toUtf8());
            testsupport::LogCapture log;
            lumbra::VideoLoopPlayer video("missing", "mov", std::nullopt, false);
            video.resize(100, 100);
            video.show();
            video.hide();
            video.show();
            video.repaint();
            const bool reported = log.lines("io.glyphary.platform.ModuleLoader", "error").size() == 1;
            std::_Exit(reported && !video.player() && video.findChildren<QObject*>().isEmpty() ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}

TEST_F(LumbraEffects, AnAppearanceChangeRebuildsTheIconAndKeepsTheButtonState)
{
    auto state = make();
    // Step 1 is the terms page, counting from 0 in the list welcome, terms, analytics.
    ShownAssistant shown(*state, 1);
    auto* terms = shown.step<lumbra::MacAssistantTermsStepView>();
    ASSERT_NE(terms, nullptr);
    // The accept button becomes available only after a delay. Waiting for it first makes the later
    // checks meaningful: a rebuild that reset the page would show up as a disabled button.
    ASSERT_TRUE(testsupport::waitUntil([&] { return terms->acceptButtonAvailable(); }, 1000));
    const QUuid before = terms->iconId();
    shown.host.setPalette(darkPalette());
    // A different id shows that the icon was made anew, while the terms page object itself is the
    // same one as before.
    EXPECT_NE(terms->iconId(), before);
    EXPECT_TRUE(terms->acceptButtonAvailable());
    EXPECT_TRUE(terms->primaryButton()->isEnabled());
}
