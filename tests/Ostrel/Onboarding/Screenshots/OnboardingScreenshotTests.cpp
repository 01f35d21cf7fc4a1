// The onboarding window and the tutorial popover on the X server, photographed.
#include "Ostrel/Onboarding/EmptyOnboardingNSView.h"
#include "Ostrel/Onboarding/OnboardingView.h"
#include "Ostrel/Onboarding/SettingsTutorialPopover.h"
#include "Ostrel/Style/Animator.h"
#include "Platform/UserDefaults.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// Takes the picture from the screen, so the window must already be exposed and painted. The file
// is saved for people to look at, while the tests check the returned image, whose coordinates are
// device pixels rather than widget units.
QImage photograph(QWidget& window, const QString& name)
{
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    const QString folder = QStringLiteral(GLYPHARY_BINARY_DIR "/test-screenshots");
    QDir().mkpath(folder);
    shot.save(folder + u'/' + name + QStringLiteral(".png"));
    return shot.toImage();
}
} // namespace

TEST(OnboardingScreenshot, WindowWithRows)
{
    // The checks need real pixels from an X server, so on other platforms, such as offscreen, the
    // test is skipped rather than failed.
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    Animator::TestMode still;
    int clicked = 0;
    QPointer<QWidget> window = makeOnboardingWindow("Glyphary");
    auto* placeholder = window->findChild<EmptyOnboardingNSView*>();
    window->layout()->removeWidget(placeholder);
    // The placeholder has to leave the layout before the real view goes in. Deleting it also
    // removes it from the window's children.
    delete placeholder;
    auto* view = new OnboardingView(std::nullopt, std::nullopt, "Glyphary", QString("2.0"),
        {OnboardingToDoItemData("keyboard", "Set a hot key", "to bring the window up from anywhere.", "Keyboard settings", true, [&] { ++clicked; }),
            OnboardingToDoItemData("heart", "Keep favourites", "with the heart.", "Favourites", false, [] {})},
        nullptr, nullptr, platform::UserDefaults::suite("io.glyphary.onboarding-screenshot"));
    // The layout hands the view over to the window, so closing the window at the end deletes both.
    window->layout()->addWidget(view);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() == 428; })) << window->width();
    // An exposed window may not have finished painting, so this gives it a moment before the
    // picture is taken.
    QTest::qWait(100);
    const QImage shot = photograph(*window, "onboarding-window");
    ASSERT_FALSE(shot.isNull());
    // The rows are drawn: the first row's box differs from the body around it.
    OnboardingToDoItem* row = view->rows().at(0);
    // One point lies 6 inside the row's right edge and the other 8 outside it, at the same height.
    // Both are mapped to the window and then multiplied by the pixel ratio: at ratio 2, x = 100 is
    // read at pixel 200.
    const QPoint inRow = row->mapTo(window, QPoint(row->width() - 6, row->height() / 2));
    const QPoint beside = row->mapTo(window, QPoint(row->width() + 8, row->height() / 2));
    const qreal dpr = shot.devicePixelRatio();
    EXPECT_NE(shot.pixelColor(inRow * dpr), shot.pixelColor(beside * dpr));
    // A real click on the row runs its action.
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    EXPECT_EQ(clicked, 1);
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
}

TEST(OnboardingScreenshot, TutorialPopoverUnderItsButton)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    QTemporaryDir dir;
    QList<SettingsTutorialPopover::TutorialStep> steps;
    // Each step gets a picture in one flat colour, so a single pixel in the centre tells which
    // step is showing.
    const QColor colours[] = {QColor(220, 60, 60), QColor(60, 160, 60)};
    for (int i = 0; i < 2; ++i) {
        QImage picture(400, 160, QImage::Format_ARGB32);
        picture.fill(colours[i]);
        const QString path = dir.filePath(QString("step%1.png").arg(i));
        picture.save(path);
        steps.append({QString("Step %1").arg(i + 1), path});
    }
    // Owns the button and the popover as their parent. It is declared after the temporary
    // directory and thus destroyed first, so the picture files outlast the popover.
    QWidget host;
    host.resize(560, 120);
    auto* button = new QPushButton("Help", &host);
    button->setGeometry(230, 10, 100, 30);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto* popover = new SettingsTutorialPopover("Turn on the hot key", steps, 0, &host);
    popover->showAnchored(button);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popover));
    QTest::qWait(100);
    const QImage first = photograph(*popover, "tutorial-popover");
    QToolButton* picture = popover->pictureButton();
    // Computed once from the first photograph and used again for the second, which relies on the
    // picture staying in place between steps.
    const QPoint centre = picture->mapTo(popover, picture->rect().center()) * first.devicePixelRatio();
    EXPECT_EQ(first.pixelColor(centre).rgb(), colours[0].rgb());
    // A click on the picture moves from step 0 to step 1, so the same pixel must change from the
    // first colour to the second.
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    QTest::qWait(100);
    const QImage second = photograph(*popover, "tutorial-popover-step-2");
    EXPECT_EQ(second.pixelColor(centre).rgb(), colours[1].rgb());
}
