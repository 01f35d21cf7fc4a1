// The framework's about view: which header lines show, the widths, the button
// column, the flippable icon's turns, the bare about window and its sheet.
#include "Ostrel/Windows/AboutView.h"
#include "Ostrel/Panels/AppIconAndNameHeader.h"
#include "Ostrel/Windows/EmptyAboutNSView.h"
#include "Ostrel/Panels/FlippableAppIcon.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Ostrel/Windows/WindowConfig.h"
#include "Platform/NotificationCenter.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace ostrel;

// A build gets a line of its own, together with the version if there is one, and pushes out the
// caption. Without a build the caption shows and the version does not. The version stands beside
// the name when neither caption nor build is given.
TEST(AppIconAndNameHeader, LinesFollowTheTextsGiven)
{
    struct Case {
        std::optional<QString> caption, version, build;
        bool captionShown, versionBeside;
        const char* versionLine; // empty: none
    };
    const Case cases[] = {
        {"Hello", "2.0", "345", false, false, "Version\u00a02.0 (345)"},
        {"Hello", "1", std::nullopt, true, false, ""},
        {std::nullopt, "1.0", std::nullopt, false, true, ""},
        {std::nullopt, std::nullopt, "345", false, false, "(345)"},
    };
    for (const Case& c : cases) {
        AppIconAndNameHeader header(std::nullopt, std::nullopt, c.caption, "Glyphary", c.version, c.build);
        EXPECT_EQ(header.captionLabel() != nullptr, c.captionShown);
        EXPECT_EQ(header.versionBesideName() != nullptr, c.versionBeside);
        EXPECT_EQ(header.nameLabel()->text(), "Glyphary");
        // An empty expectation means that the label must not exist at all, not that it is there
        // with empty text.
        if (QString::fromUtf8(c.versionLine).isEmpty()) {
            EXPECT_EQ(header.versionLine(), nullptr);
        } else {
            // An assertion, because the next check uses the pointer. A failure here ends the test
            // and skips the remaining cases.
            ASSERT_NE(header.versionLine(), nullptr);
            // The label's own text is rich text, so the readable form is compared through a
            // property.
            EXPECT_EQ(header.versionLine()->property("plainText").toString(), QString::fromUtf8(c.versionLine));
        }
    }
}

// What Qt's rich text draws: the build in the line's colour at its own opacity, the version in the line's colour.
TEST(AppIconAndNameHeader, TheBuildIsDrawnAtItsOpacity)
{
    AppIconAndNameHeader header(std::nullopt, std::nullopt, std::nullopt, "Glyphary", "2.0", "345");
    ASSERT_NE(header.versionLine(), nullptr);
    const QColor line = header.versionLine()->palette().color(QPalette::WindowText);
    QTextDocument document;
    // Parses the label's markup the way Qt does, so that the colour of each run of text can be
    // read from its format.
    document.setHtml(header.versionLine()->text());
    bool sawBuild = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // The digits tell the two parts apart, as "2.0" does not contain them.
            if (!fragment.fragment().text().contains("345")) {
                EXPECT_EQ(format.foreground().style(), Qt::NoBrush) << "the version takes the line's colour";
                continue;
            }
            sawBuild = true;
            ASSERT_NE(format.foreground().style(), Qt::NoBrush) << "the build has a colour of its own";
            const QColor build = format.foreground().color();
            // QColor::rgb() leaves out the alpha, so this compares the colour alone; the opacity
            // has its own check below.
            EXPECT_EQ(build.rgb(), line.rgb());
            // The opacity multiplies the line's own alpha and does not replace it. The tolerance
            // covers rounding when the colour goes through the markup.
            EXPECT_NEAR(build.alphaF(), line.alphaF() * AppIconAndNameHeader::buildOpacity, 0.01);
        }
    // Without this the test would pass if no fragment held the build at all.
    EXPECT_TRUE(sawBuild);
}

TEST(AppIconAndNameHeader, PatternFollowsMotionAndContrast)
{
    AppIconAndNameHeader header(std::nullopt, std::nullopt, std::nullopt, "G", "1", "2");
    EXPECT_EQ(header.pattern(), AppIconAndNameHeader::Pattern::perspective);
    // A value that is not assigned stays unset, so the header still takes the rest from its
    // surroundings.
    EnvironmentOverrides reduced;
    reduced.reduceMotion = true;
    setEnvironmentOverrides(&header, reduced);
    EXPECT_EQ(header.pattern(), AppIconAndNameHeader::Pattern::tiledDots);
    // Reduced motion is still set here, so this also shows that increased contrast outranks it: no
    // pattern, not the dots.
    reduced.colorSchemeContrast = ColorSchemeContrast::increased;
    setEnvironmentOverrides(&header, reduced);
    EXPECT_EQ(header.pattern(), AppIconAndNameHeader::Pattern::none);
}

TEST(AboutView, WidthHeaderAndButtonsInOrder)
{
    int ran = 0;
    AboutView::ButtonConfig first("Rate", "star.fill", [&] { ++ran; });
    AboutView::ButtonConfig second("Rate", "star.fill", [] {});
    // Title and image are the same and callables cannot be compared, so equality must rest on
    // something that a copy carries along and a new configuration lacks.
    EXPECT_FALSE(first == second) << "separately made configurations differ";
    AboutView::ButtonConfig copy = first;
    EXPECT_TRUE(copy == first);
    // Equal configurations must have equal hashes, or they could not serve as keys in a QHash or
    // QSet.
    EXPECT_EQ(qHash(copy), qHash(first));

    // The first configuration is used twice, once alone for the title bar and once in the list for
    // the button column.
    AboutView view(std::nullopt, std::nullopt, "Glyphary", "1.0", "7", QStringLiteral("A claim."), first, QList<AboutView::ButtonConfig>{first, second},
        AboutView::AcknowledgementsConfig{"Thanks", "Qt, SQLite", "Close"});
    view.show();
    EXPECT_EQ(view.width(), 342);
    EXPECT_EQ(view.header()->height(), 274);
    // The acknowledgements button comes first and the list follows in its order: 1 + 2 = 3.
    ASSERT_EQ(view.contentButtons().size(), 3);
    EXPECT_EQ(view.contentButtons().at(0)->text(), "Thanks");
    EXPECT_EQ(view.contentButtons().at(1)->text(), "Rate");
    view.contentButtons().at(1)->click();
    // The second configuration has the same title but an empty action, so the count shows that the
    // click reached the first one.
    EXPECT_EQ(ran, 1);
    ASSERT_NE(view.titleBarButton(), nullptr);
    EXPECT_EQ(view.titleBarButton()->toolTip(), "Rate");
    // A screen reader announces the icon-only button by the same title.
    EXPECT_EQ(view.titleBarButton()->accessibleName(), "Rate");
    // QRect::right() is left + width - 1, so 341 means flush with the right edge of a view 342
    // wide.
    EXPECT_EQ(view.titleBarButton()->geometry().right(), 341);
    EXPECT_EQ(AboutView::footerLine(), QString(QChar(0x2013)));
    EXPECT_FALSE(WindowConfig::isRestorable(view.window()));

    // With no texts for buttons given, neither the column nor the title bar may hold a leftover
    // button.
    AboutView bare(std::nullopt, std::nullopt, "G", "1", "1", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(bare.contentButtons().isEmpty());
    EXPECT_EQ(bare.titleBarButton(), nullptr);
}

TEST(AboutView, AcknowledgementsSheetKeepsItsHeightBoundsAndReturnCloses)
{
    QWidget window;
    // The text is repeated 200 times so that it is far taller than the scroll area, which must
    // then stop at its upper bound of 240.
    AboutView view(std::nullopt, std::nullopt, "G", "1", "1", std::nullopt, std::nullopt, std::nullopt,
        AboutView::AcknowledgementsConfig{"Thanks", QString("A long line of thanks. ").repeated(200), "Close"}, &window);
    window.show();
    view.contentButtons().first()->click();
    EXPECT_TRUE(view.showsAcknowledgements());
    // The sheet is looked up by object name from the window, so both the name and its place below
    // the window are part of what is tested.
    auto* sheet = window.findChild<QDialog*>("acknowledgementsSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->width(), 284);
    auto* scroll = sheet->findChild<QScrollArea*>("acknowledgementsScroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->height(), 240);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the sheet, so the result does not depend on which widget has the keyboard
    // focus.
    QApplication::sendEvent(sheet, &enter);
    // Closing may finish in a later turn of the event loop, so the state is polled.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !view.showsAcknowledgements(); }, 1000));
}

// Under the pointer the footer turns its line over to the logo; with reduced motion the line stays as it is.
TEST(AboutView, TheFooterStaysStillUnderReducedMotion)
{
    for (const bool reduce : {false, true}) {
        // In place before the view exists, so that its animations follow the clock that the test
        // advances. Each pass of the loop gets a fresh one.
        Animator::TestMode test;
        AboutView view(std::nullopt, std::nullopt, "Glyphary", "1.0", "7", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        if (reduce) {
            EnvironmentOverrides reduced;
            reduced.reduceMotion = true;
            setEnvironmentOverrides(&view, reduced);
        }
        view.show();
        QWidget* footer = view.footer();
        const QImage resting = footer->grab().toImage();
        // Looks for a pixel that differs from the corner. An empty footer would look the same
        // before and after, and the reduced motion case would then pass without proving anything.
        bool drawsSomething = false;
        for (int y = 0; y < resting.height() && !drawsSomething; ++y)
            for (int x = 0; x < resting.width() && !drawsSomething; ++x) drawsSomething = resting.pixel(x, y) != resting.pixel(0, 0);
        EXPECT_TRUE(drawsSomething) << "the line shows";
        // The event stands in for a real pointer, which a test run cannot count on.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(footer, &enter);
        // Far enough into the turn for the picture to differ from the resting one if anything
        // moves.
        Animator::advanceTestClock(0.3);
        const QImage hovered = footer->grab().toImage();
        if (reduce) EXPECT_EQ(hovered, resting) << "nothing turns with reduced motion";
        else EXPECT_NE(hovered, resting) << "the line turns over";
    }
}

// The icon appears with its back to the viewer and turns in two phases: the back turns away first,
// then the front turns in. The test stops the clock at 0.28, between the two, and at 0.28 + 0.11 =
// 0.39, when the front has arrived.
TEST(FlippableAppIcon, TurnsToItsFrontAfterAppearingAndOnHover)
{
    Animator::TestMode test;
    FlippableAppIcon icon(std::nullopt, std::nullopt, 128);
    EXPECT_FALSE(icon.backside().isNull()) << "a missing back is the framework's own";
    icon.show();
    EXPECT_TRUE(icon.backsideVisible());
    Animator::advanceTestClock(0.28);
    EXPECT_FALSE(icon.backsideVisible());
    EXPECT_FALSE(icon.frontsideVisible()) << "between the two phases neither side faces the viewer";
    Animator::advanceTestClock(0.11);
    EXPECT_TRUE(icon.frontsideVisible());
    EXPECT_EQ(icon.frontAngle(), 0);
    // A side faces the viewer at 0 and is edge-on at -90, so the back cannot be seen.
    EXPECT_EQ(icon.backAngle(), -90);
    // Pointer in and out within the first phase: after both, exactly one side shows.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The clock does not move between enter and leave, so the way back begins while the turn has
    // hardly started.
    QApplication::sendEvent(&icon, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&icon, &leave);
    Animator::advanceTestClock(0.2);
    // Two truth values that differ mean exactly one visible side. Both at once or neither would
    // fail; which side it is stays open.
    EXPECT_NE(icon.frontsideVisible(), icon.backsideVisible());
}

TEST(FlippableAppIcon, WithReducedMotionShowsOnlyItsFront)
{
    Animator::TestMode test;
    FlippableAppIcon icon(std::nullopt, std::nullopt, 128);
    EnvironmentOverrides reduced;
    reduced.reduceMotion = true;
    // Set before show(), because showing the icon is what starts the first turn.
    setEnvironmentOverrides(&icon, reduced);
    icon.show();
    // The clock has not been advanced, so the front must be there from the start and not at the
    // end of a turn.
    EXPECT_TRUE(icon.frontsideVisible());
    EXPECT_EQ(icon.frontAngle(), 0);
    EXPECT_EQ(icon.backAngle(), -90);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&icon, &enter);
    // Entering is ignored altogether, so the brightness that goes with hovering stays at zero too.
    EXPECT_FALSE(icon.isHovering());
    EXPECT_EQ(icon.brightness(), 0);
}

TEST(AboutWindow, BareWindowWithItsEmptyContent)
{
    int posted = 0;
    QObject observer;
    // The observer must be registered before the window is made, since the notification is posted
    // while makeAboutWindow() runs.
    platform::NotificationCenter::defaultCenter().addObserver(EmptyAboutNSView::emptyAboutNSViewDidMoveToSuperviewNotification(), &observer,
        [&](const platform::Notification&) { ++posted; });
    // The caller owns the returned window, and the pointer deletes it at the end of the test.
    std::unique_ptr<QWidget> window(makeAboutWindow("Glyphary"));
    EXPECT_EQ(window->objectName(), "aboutWindow");
    // The title bar stays empty, so the name is given to screen readers through the accessible
    // name.
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_EQ(window->accessibleName(), "Glyphary");
    EXPECT_NE(window->findChild<EmptyAboutNSView*>("emptyAboutNSView"), nullptr);
    EXPECT_GE(posted, 1) << "announced while it becomes the content";
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(WindowConfig::isRestorable(window.get()));
}
