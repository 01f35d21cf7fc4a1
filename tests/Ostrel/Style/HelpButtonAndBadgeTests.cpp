/*
 * Checks the help button and the count badge in three ways: static look and metrics functions
 * compared with tables, live widgets driven by synthetic mouse and key events, and pixels read
 * back from rendered images. The look tests build a view environment, pass it to the static look
 * function and compare colours by their text form. The widget tests instead put the environment on
 * the button and ask its own look, so they also cover how overrides reach a widget. The badge is a
 * plain value that formats its count when constructed and is painted directly into an image.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/HelpButton.h"
#include "Ostrel/Style/SmartBadge.h"

#include <QAccessible>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

namespace {
// The environment is taken by value, so the shared table entry or base passed in keeps its own
// size.
ViewEnvironment withSize(ViewEnvironment env, ControlSize size)
{
    env.controlSize = size;
    return env;
}
} // namespace

TEST(HelpButton, SizesFollowTheControlSize)
{
    struct Case { ControlSize size; double side; double glyph; };
    const Case cases[] = {{ControlSize::mini, 13, 7}, {ControlSize::small, 17, 9}, {ControlSize::regular, 21, 13}, {ControlSize::large, 27, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(HelpButton::metrics(c.size), std::make_pair(c.side, c.glyph));
        HelpButton button([] {});
        // The overrides are given by position and only the sixth, the control size, is set here;
        // the five empty ones override nothing.
        setEnvironmentOverrides(&button, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, c.size});
        EXPECT_EQ(button.sizeHint().width(), int(c.side)) << name(c.size).toStdString();
        const auto look = button.look();
        EXPECT_EQ(look.glyphFont, FontSpec::system(c.glyph, QFont::DemiBold));
    }
    // A size the table does not list takes the regular side with the large glyph.
    EXPECT_EQ(HelpButton::metrics(static_cast<ControlSize>(99)), std::make_pair(21.0, 15.0));
}

TEST(HelpButton, RimFaceAndOpacityTable)
{
    struct Case { ViewEnvironment env; ControlSize size; const char* bottom; double width; };
    const auto lightIncreased = environment(ColorScheme::light, ColorSchemeContrast::increased);
    const auto darkIncreased = environment(ColorScheme::dark, ColorSchemeContrast::increased);
    // Two separate rules meet in this table. The bottom rim turns clear in dark at normal contrast
    // and comes back with increased contrast, while the width grows from 0.75 to 1.0 only for
    // large in dark, whatever the contrast.
    const Case cases[] = {
        {light(), ControlSize::mini, "asset(buttonStroke)", 0.75},
        {light(), ControlSize::large, "asset(buttonStroke)", 0.75},
        {lightIncreased, ControlSize::large, "asset(buttonStroke)", 0.75},
        {dark(), ControlSize::regular, "system(clear)", 0.75},
        {dark(), ControlSize::large, "system(clear)", 1.0},
        {darkIncreased, ControlSize::regular, "asset(buttonStroke)", 0.75},
        {darkIncreased, ControlSize::large, "asset(buttonStroke)", 1.0},
    };
    for (const auto& c : cases) {
        const auto look = HelpButton::look(false, withSize(c.env, c.size));
        EXPECT_EQ(text(look.rimTop), "asset(buttonStroke)");
        EXPECT_EQ(text(look.rimBottom), c.bottom) << c.env.description().toStdString();
        EXPECT_EQ(look.rimWidth, c.width) << c.env.description().toStdString();
    }
    const auto rest = HelpButton::look(false, light());
    EXPECT_EQ(text(rest.face), "asset(buttonSurface)");
    EXPECT_EQ(text(HelpButton::look(true, light()).face), "asset(buttonSurfacePressed)");
    EXPECT_EQ(text(rest.shadowColor), "asset(buttonShadow)");
    EXPECT_EQ(rest.shadowRadius, 0.5);
    EXPECT_EQ(rest.shadowOffset, QPointF(0, 1));
    EXPECT_EQ(text(rest.glyphColor), "system(primary)");
    EXPECT_EQ(rest.glyphLeadingPadding, 0.5);
    EXPECT_EQ(rest.opacity, 1.0);
    // Work on a copy so that only the enabled flag differs from the look checked above.
    auto disabled = light();
    disabled.isEnabled = false;
    EXPECT_EQ(HelpButton::look(false, disabled).opacity, 0.5);
}

TEST(HelpButton, HeldShowsThePressedFaceAndReleaseAnywhereFiresOnce)
{
    int runs = 0;
    QWidget host;
    host.resize(200, 200);
    // The host owns the button as its parent. The counter is declared before the host, so it
    // outlives the callback that refers to it.
    auto* button = new HelpButton([&] { ++runs; }, &host);
    button->move(50, 50);
    button->resize(button->sizeHint());
    host.show();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(text(button->look().face), "asset(buttonSurfacePressed)");
    // Mouse positions are relative to the button. Its side is at most 27 for the listed sizes, so
    // 120, 120 lies well outside it.
    QTest::mouseMove(button, QPoint(120, 120));
    EXPECT_TRUE(button->isPressed()) << "still held outside";
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(120, 120));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(text(button->look().face), "asset(buttonSurface)");

    // The keyboard works the button too.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(runs, 2);
}

TEST(HelpButton, DisabledNeverPressesNorRunsAndIsDrawnAtHalfOpacity)
{
    int runs = 0;
    HelpButton button([&] { ++runs; });
    button.resize(button.sizeHint());
    setEnvironment(&button, ColorScheme::light);
    // The enabled picture is taken first, as the reference for the alpha comparison after the
    // button is disabled.
    const QImage enabled = render(&button);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(text(button.look().face), "asset(buttonSurface)");
    const QImage disabled = render(&button);
    EXPECT_EQ(alphaAt(enabled, 4, 10), 255);
    // Half of 255 is 127.5, hence 128, with a margin of 3 for rounding in the drawing.
    EXPECT_NEAR(alphaAt(disabled, 4, 10), 128, 3);

    // Disabled by the environment of a container, the same holds.
    button.setEnabled(true);
    // The widget itself was enabled again just before, so the fifth override, the enabled flag, is
    // the only thing that can block the click and the key.
    setEnvironmentOverrides(&button, {ColorScheme::light, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt});
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(button.look().opacity, 0.5);
}

TEST(HelpButton, IsAnAccessibleButtonNamedHelp)
{
    HelpButton button([] {});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Help");
}

TEST(SmartBadge, ZeroShowsNoBadgeOtherCountsTheLocalesDigits)
{
    EXPECT_EQ(SmartBadge(0).formattedCount(), "");
    EXPECT_FALSE(SmartBadge(0).isShown());
    EXPECT_EQ(SmartBadge(1).formattedCount(), QLocale().toString(1));
    EXPECT_EQ(SmartBadge(80).formattedCount(), "80");
    EXPECT_EQ(SmartBadge(-3).formattedCount(), QLocale().toString(-3));

    // Fixed when made: a later change of locale does not re-render it.
    const QLocale previous;
    // The default locale is shared by the whole process. It is put back before the expectations
    // run, so a failure cannot leave German set for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const SmartBadge german(12345);
    QLocale::setDefault(previous);
    // The German grouping dot survives although the default locale has already been restored,
    // which shows the text is formed in the constructor and not on request.
    EXPECT_EQ(german.formattedCount(), "12.345");
    EXPECT_EQ(SmartBadge(12345).formattedCount(), previous.toString(12345));
}

TEST(SmartBadge, RowsNameTheCountForScreenReaders)
{
    EXPECT_EQ(SmartBadge(80).accessibleName("Emoticons"), "Emoticons, 80 items");
    // One takes the singular, and zero leaves the title without a suffix, in line with the badge
    // not being shown.
    EXPECT_EQ(SmartBadge(1).accessibleName("Emoticons"), "Emoticons, 1 item");
    EXPECT_EQ(SmartBadge(0).accessibleName("Emoticons"), "Emoticons");
}

TEST(SmartBadge, DrawsAtTheTrailingEndAndNothingForZero)
{
    for (auto env : {light(), dark()}) {
        for (qint64 count : {0, 7, 1234}) {
            QImage image(200, 24, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            const SmartBadge badge(count);
            const QRectF drawn = badge.paint(painter, QRectF(0, 0, 200, 24), SmartBadge::look(false, env), env);
            // Painting has to be finished before the pixels are read below.
            painter.end();
            // The image is split into halves 100 wide: the leading one must stay empty for each
            // count, the trailing one is touched only when the count is not zero.
            const int left = maxAlpha(image, QRect(0, 0, 100, 24));
            const int right = maxAlpha(image, QRect(100, 0, 100, 24));
            EXPECT_EQ(left, 0);
            EXPECT_EQ(right > 0, count != 0) << count;
            EXPECT_EQ(drawn.isEmpty(), count == 0);
            if (count) {
                // The badge ends 6 short of the trailing edge of the 200 wide row, so its right
                // side is at 194.
                EXPECT_NEAR(drawn.right(), 200 - 6, 0.5);
            }
        }
    }
    const auto look = SmartBadge::look(false, light());
    EXPECT_EQ(text(look.textColor), "system(secondary)");
    EXPECT_EQ(text(SmartBadge::look(true, light()).textColor), "system(white).opacity(0.9)");
    // Selection alone is not enough for the white text: in an inactive window a selected row falls
    // back to the secondary colour of an unselected one.
    EXPECT_EQ(text(SmartBadge::look(true, light(ControlActiveState::inactive)).textColor), "system(secondary)");
}
