/*
 * Checks the three daily widgets from their store to what they display. A test usually writes rows
 * into a Container, builds a RuneWidget from one widget's values and the container's environment,
 * and asks it for an entry view. Calling render makes a new pick, after which glyph, tooltip, link
 * and failure text describe that pick, so they are read only after a render. The store is written
 * before the widget is built, because the widget's storage opens it on construction. Other tests
 * cover link encoding, random choice, backgrounds, declarations and the desktop's appearance.
 */
#include "Ostrel/Style/ViewEnvironment.h"
#include "Platform/DesktopAppearance.h"
#include "Widgets/Shared/WidgetConfigIntents.h"
#include "Widgets/Shared/DayWidgetMain.h"
#include "TestSupport.h"
#include "WidgetFixture.h"
#include "Widgets/RunewickExtension/RunewickValues.h"
#include "Widgets/Shared/RandomPick.h"
#include "Widgets/Shared/SharedWidgetGradientBackgroundViewModifier.h"
#include "Widgets/Shared/Smilewick.h"
#include "Widgets/SigilwickExtension/SigilwickValues.h"
#include "Widgets/SmilewickExtension/SmilewickValues.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace widgettests;
using widgets::DayWidgetValues;
using Gradient = ostrel::UUIDGradient;

namespace {
// A name other than the first two gives the smilewick values, so a misspelt name in a test would
// check the wrong widget without failing here.
const DayWidgetValues& valuesOf(const QString& widget)
{
    if (widget == "runewick") return widgets::runewickValues();
    if (widget == "sigilwick") return widgets::sigilwickValues();
    return widgets::smilewickValues();
}

using RuneWidget = widgets::Smilewick<widgets::RUWKWidgetMacConfigIntent>;

// The code points of what each of many renderings picked ("-" when the pick has none).
QSet<QString> picksOf(widgets::SmilewickEntryView& view, int renderings)
{
    QSet<QString> picks;
    for (int i = 0; i < renderings; ++i) {
        view.render();
        // A rendering without a pick adds "(failure)". A set holding only that entry means that no
        // rendering succeeded.
        if (view.picked()) picks << view.picked()->string("joinedUnicodes").value_or("-");
        else picks << "(failure)";
    }
    return picks;
}
} // namespace

TEST(DayWidgets, EachWidgetPicksOnlyFromItsOwnEntities)
{
    Container container;
    ASSERT_TRUE(container.writeStore(catalogueRows()));
    for (const QString widget : {"runewick", "sigilwick", "smilewick"}) {
        // The same widget type serves for all three. What differs between them here comes from the
        // values passed in, not from the template argument.
        RuneWidget day(valuesOf(widget), container.environment());
        // The fixed seed makes the picks repeatable. The view is given a pointer to the generator,
        // which is declared first and so outlives it.
        QRandomGenerator random(20260101);
        std::unique_ptr<widgets::SmilewickEntryView> view(day.makeEntryView(&random));
        // Runewick fetches the two code points no font has, and never shows them.
        const int uncovered = widget == "runewick" ? 2 : 0;
        EXPECT_EQ(day.storage.container().viewContext().count(view->items()), expectedPicks(widget).size() + uncovered) << widget.toStdString();
        // 300 renderings make it practically certain that a handful of candidates all turn up.
        // With four equally likely ones, the chance of missing a given one is 0.75 to the power of
        // 300.
        QStringList picks = picksOf(*view, 300).values();
        // A QSet has no order, so the picks are sorted before the comparison, and expectedPicks
        // has to list them in the same order.
        picks.sort();
        EXPECT_EQ(picks, expectedPicks(widget)) << widget.toStdString();
    }
}

TEST(DayWidgets, ARenderingShowsTheGlyphTheNameAsTooltipAndTheLink)
{
    Container container;
    ASSERT_TRUE(container.writeStore(catalogueRows()));
    RuneWidget day(widgets::smilewickValues(), container.environment());
    QRandomGenerator random(7);
    std::unique_ptr<widgets::SmilewickEntryView> view(day.makeEntryView(&random));
    QSet<QString> seen;
    // Stops as soon as four different picks were seen. The limit of 200 ends the loop if one of
    // them never appears, and the count after the loop then fails.
    for (int i = 0; i < 200 && seen.size() < 4; ++i) {
        view->render();
        ASSERT_TRUE(view->picked());
        const auto joined = view->picked()->string("joinedUnicodes");
        seen << joined.value_or("-");
        EXPECT_EQ(view->glyph(), view->picked()->string("symbol").value_or(QString()));
        EXPECT_EQ(view->toolTip(), view->picked()->string("name").value_or(QString()));
        // The link has to belong to the entity just picked, so a link left over from the previous
        // rendering would fail here.
        EXPECT_EQ(view->widgetURL(), widgets::dayWidgetURL(joined));
        EXPECT_TRUE(view->failureText().isEmpty());
        // A pick without code points still gets a link, but only the bare scheme. That differs
        // from a rendering without a pick, which has no link at all.
        if (!joined) {
            EXPECT_EQ(view->widgetURL(), "glyphary-widget://");
        }
        if (joined == "U+1F601") {
            EXPECT_EQ(view->toolTip(), QString()); // the entity without a name
        }
    }
    EXPECT_EQ(seen.size(), 4);

    // An entity without its glyph: nothing drawn, the link still attached.
    RuneWidget rune(widgets::runewickValues(), container.environment());
    std::unique_ptr<widgets::SmilewickEntryView> runeView(rune.makeEntryView(&random));
    bool sawNoGlyph = false;
    for (int i = 0; i < 200 && !sawNoGlyph; ++i) {
        runeView->render();
        // Renders until the entity U+00A0 comes up. The loop ends right after that rendering, so
        // the view still shows it when the checks below run.
        sawNoGlyph = runeView->picked() && runeView->picked()->string("joinedUnicodes") == "U+00A0";
    }
    ASSERT_TRUE(sawNoGlyph);
    EXPECT_TRUE(runeView->glyph().isEmpty());
    EXPECT_EQ(runeView->widgetURL(), "glyphary-widget://U+00A0");
}

// Runewick picks among what the installed fonts draw; with nothing of that kind it says it cannot be displayed.
TEST(DayWidgets, RunewickPicksOnlyCharactersAnInstalledFontHas)
{
    struct Case {
        const char* label;
        std::vector<Row> rows;
        QStringList picks;
    };
    // U+0378 and U+0379 are unassigned in Unicode, so fonts are not expected to have glyphs for
    // them, while the letter A is covered by practically any text font.
    const Case cases[] = {
        {"one of three covered", {{"Greek Hole 0378", "\u0378", "U+0378", 7}, {"Latin Capital Letter A", "A", "U+0041", 0},
            {"Greek Hole 0379", "\u0379", "U+0379", 7}}, {"U+0041"}},
        {"none covered", {{"Greek Hole 0378", "\u0378", "U+0378", 7}, {"Greek Hole 0379", "\u0379", "U+0379", 7}}, {"(failure)"}},
    };
    for (const Case& c : cases) {
        Container container;
        ASSERT_TRUE(container.writeStore(c.rows));
        RuneWidget day(widgets::runewickValues(), container.environment());
        QRandomGenerator random(5);
        std::unique_ptr<widgets::SmilewickEntryView> view(day.makeEntryView(&random));
        // The set is compared without sorting, which works because both cases expect exactly one
        // entry.
        EXPECT_EQ(picksOf(*view, 40).values(), c.picks) << c.label;
        if (c.picks == QStringList{"(failure)"}) {
            EXPECT_EQ(view->failureText(), "Widget can not be displayed.");
        }
    }
}

// Sigilwick draws the icon theme's symbolic icon of the picked name, in white.
TEST(DayWidgets, SigilwickDrawsTheSymbolicIconOfItsPick)
{
    // Icon themes are looked up below the folders in this variable. Pointing it at the fixtures
    // before the view is made keeps the result independent of the themes installed on the machine.
    qputenv("XDG_DATA_DIRS", GLYPHARY_SOURCE_DIR "/tests/Catalogue/fixtures");
    Container container;
    ASSERT_TRUE(container.writeStore(catalogueRows()));
    RuneWidget day(widgets::sigilwickValues(), container.environment());
    std::unique_ptr<widgets::SmilewickEntryView> view(day.makeEntryView());
    // This is the size of the small widget family, and the pixel positions below depend on it.
    view->resize(170, 170);
    view->render();
    ASSERT_TRUE(view->picked());
    EXPECT_EQ(view->glyph(), "starred-symbolic");
    const QImage image = view->grab().toImage();
    // The scanned area runs from 45 to 124 in both directions: 80 pixels, centred in 170. It holds
    // the 76-pixel icon square with 2 pixels to spare on each side. A third of 76 * 76 = 5776 is
    // about 1900, so the limit of 1000 leaves room for blended edge pixels, which are not pure
    // white and do not count.
    int white = 0;
    for (int y = 45; y < 125; ++y)
        for (int x = 45; x < 125; ++x) white += image.pixel(x, y) == qRgb(255, 255, 255);
    // The star fills about a third of its 76-pixel square.
    EXPECT_GT(white, 1000);
}

TEST(DayWidgets, TheLinkPercentEncodesTheCodePointsForTheQuery)
{
    struct Case {
        std::optional<QString> joined;
        QString url;
    };
    // Space, '#', '%' and square brackets are encoded, while '+', '/', '?', '=' and '&' stay as
    // they are. Other characters are encoded byte by byte from UTF-8, so é becomes %C3%A9. Text
    // that cannot be encoded gives the same bare link as no text.
    const Case cases[] = {
        {"U+1F1E9 U+1F1EA", "glyphary-widget://U+1F1E9%20U+1F1EA"},
        {"U+0041", "glyphary-widget://U+0041"},
        {"#1 100% a/b?c=d&e", "glyphary-widget://%231%20100%25%20a/b?c=d&e"},
        {"\u00E9", "glyphary-widget://%C3%A9"},
        {"[x]", "glyphary-widget://%5Bx%5D"},
        {std::nullopt, "glyphary-widget://"},
        {QString(QChar(0xD800)), "glyphary-widget://"}, // an unpaired surrogate cannot be encoded
    };
    for (const Case& c : cases) EXPECT_EQ(widgets::dayWidgetURL(c.joined), c.url) << c.url.toStdString();
}

TEST(DayWidgets, WithNothingToShowTheFailureTextStandsWithoutALink)
{
    struct Case {
        QString widget;
        QString text;
    };
    const Case cases[] = {
        {"runewick", "Widget can not be displayed."},
        {"sigilwick", "Widget can not be displayed. (0)"},
        {"smilewick", "Widget can not be displayed."},
    };
    Container empty;
    ASSERT_TRUE(empty.writeStore({}));
    // Nothing is written here, so this container stands for a widget that runs before the
    // application has placed its store.
    Container withoutStore;
    Container damaged;
    ASSERT_TRUE(damaged.writeDamagedStore());
    Container foreign;
    ASSERT_TRUE(foreign.writeForeignStore());
    for (const Container* container : {&empty, &withoutStore, &damaged, &foreign}) {
        for (const Case& c : cases) {
            // A new capture for each widget keeps the fault count separate. It has to exist before
            // the widget, whose storage reports a failed opening during construction.
            testsupport::LogCapture log;
            RuneWidget day(valuesOf(c.widget), container->environment());
            std::unique_ptr<widgets::SmilewickEntryView> view(day.makeEntryView());
            view->render();
            EXPECT_FALSE(view->picked());
            EXPECT_EQ(view->failureText(), c.text) << c.widget.toStdString();
            EXPECT_EQ(view->findChild<QLabel*>("failureText")->text(), c.text);
            // No link at all is expected here, not the bare scheme that a pick without code points
            // gets.
            EXPECT_FALSE(view->widgetURL());
            EXPECT_TRUE(view->toolTip().isEmpty());
            const QStringList faults = log.lines("io.glyphary.widgets.WidgetStorage", "fault");
            // A file that cannot be opened is reported once; a store of another schema finds nothing.
            EXPECT_EQ(faults.size(), container == &withoutStore || container == &damaged ? 1 : 0) << faults.join('\n').toStdString();
        }
    }
    // The widget never makes the store the application has not placed yet.
    EXPECT_FALSE(QFileInfo::exists(withoutStore.storePath()));
    // Listing the whole folder also catches a side file or subfolder that an attempt to open the
    // store might have left.
    EXPECT_EQ(QDir(withoutStore.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST(DayWidgets, WithoutASharedContainerTheProcessStopsAfterTheErrorLine)
{
    testsupport::LogCapture log;
    QStringList fatal;
    // The first function supplies the container folder and here finds none. The second receives
    // the fatal message. This one only records it, so the constructor returns and the storage can
    // still be examined: its container exists but is not loaded.
    widgets::WidgetStorage storage({[] { return std::optional<QString>(); }, [&](const QString& message) { fatal << message; }});
    EXPECT_EQ(fatal, QStringList{"Unable to determine WidgetStorage 'appGroupURL'."});
    EXPECT_EQ(log.lines("io.glyphary.widgets.WidgetStorage", "error"), QStringList{"Unable to determine WidgetStorage 'appGroupURL'."});
    EXPECT_FALSE(storage.container().isLoaded());
}

TEST(DayWidgets, TheStoreIsOpenedReadOnlyAndLeftAsItWas)
{
    Container container;
    ASSERT_TRUE(container.writeStore(catalogueRows()));
    // Time and size are read after the store is written and before the widget opens it, so a
    // difference later on can only come from the widget's use.
    const QDateTime modified = QFileInfo(container.storePath()).lastModified();
    const qint64 size = QFileInfo(container.storePath()).size();
    {
        // The inner block destroys the view and the widget before the file is examined again, so a
        // write made while closing the store would also be noticed.
        RuneWidget day(widgets::runewickValues(), container.environment());
        ASSERT_TRUE(day.storage.container().isLoaded());
        // Has to stop the test if the list is empty, because the lines below take its first
        // element.
        ASSERT_EQ(day.storage.container().persistentStoreDescriptions().size(), 1);
        EXPECT_TRUE(day.storage.container().persistentStoreDescriptions().first().readOnly);
        EXPECT_EQ(day.storage.container().persistentStoreDescriptions().first().path, container.storePath());
        std::unique_ptr<widgets::SmilewickEntryView> view(day.makeEntryView());
        view->render();
    }
    EXPECT_EQ(QFileInfo(container.storePath()).lastModified(), modified);
    EXPECT_EQ(QFileInfo(container.storePath()).size(), size);
}

TEST(DayWidgets, TheRandomPickFavoursNoIndex)
{
    QRandomGenerator random(99);
    // With nothing to choose from there is no index, so a caller has to check the result before
    // using it. A single candidate always gives index 0.
    EXPECT_FALSE(widgets::randomIndex(random, 0));
    EXPECT_EQ(widgets::randomIndex(random, 1), 0);
    // Three is no divisor of 2^32: a plain modulo would favour index 0 by one draw in 2^32.
    constexpr int draws = 30000;
    int counts[3] = {};
    for (int i = 0; i < draws; ++i) {
        const auto index = widgets::randomIndex(random, 3);
        ASSERT_TRUE(index && *index >= 0 && *index < 3);
        ++counts[*index];
    }
    // The expected count is 10000 for an index and the tolerance is 5 percent, so 9500 to 10500
    // passes. The standard deviation is about 82 draws, which puts the limits some six deviations
    // away.
    for (const int count : counts) EXPECT_NEAR(count, draws / 3, draws / 3 * 0.05);
}

TEST(DayWidgets, TheBackgroundStartsAtTheBottomInAnyColourSet)
{
    QRandomGenerator random(3);
    QSet<Gradient::GradientDirection> directions;
    QSet<Gradient::GradientColorSet> sets;
    // 2000 choices are plenty to meet all 17 colour sets and all three directions if they are
    // about equally likely. The fixed seed keeps the outcome the same from run to run.
    for (int i = 0; i < 2000; ++i) {
        const auto choice = widgets::SharedWidgetGradientBackgroundViewModifier::choose(random);
        directions << choice.direction;
        sets << choice.colorSet;
    }
    // Comparing whole sets checks both sides: no direction other than these three occurs, and none
    // of the three is missing.
    EXPECT_EQ(directions, (QSet<Gradient::GradientDirection>{Gradient::GradientDirection::bottom, Gradient::GradientDirection::bottomLeading,
                                                              Gradient::GradientDirection::bottomTrailing}));
    EXPECT_EQ(sets.size(), 17);
}

TEST(DayWidgets, TheThreeWidgetsAreDeclaredForTheSmallFamily)
{
    struct Case {
        QString widget, kind, name, description;
    };
    const Case cases[] = {
        {"runewick", "glyphary.mac.glypharyoftheday", "Glyphary of the Day", "Displays a random code point every day"},
        {"sigilwick", "glyphary.mac.sfsymboloftheday", "SF Symbol of the Day", "Displays a random SF Symbol every day"},
        {"smilewick", "glyphary.mac.emojioftheday", "Emoji of the Day", "Displays a random Emoji every day"},
    };
    // The kinds are compared as literal text because they do not follow from the widget names used
    // in these tests.
    for (const Case& c : cases) {
        const auto& configuration = valuesOf(c.widget).configuration;
        EXPECT_EQ(configuration.kind, c.kind);
        EXPECT_EQ(configuration.displayName, c.name);
        EXPECT_EQ(configuration.description, c.description);
        EXPECT_EQ(configuration.supportedFamilies, QList<platform::WidgetFamily>{platform::WidgetFamily::systemSmall});
        EXPECT_TRUE(configuration.containerBackgroundRemovable);
    }
    EXPECT_EQ(platform::widgetSize(platform::WidgetFamily::systemSmall), QSize(170, 170));
}

// A widget's window follows the desktop both ways: dark, then GNOME's light
// ("no preference"), then dark and an outright light again (the window draws
// with the application palette).
TEST(DayWidgets, TheWindowFollowsTheDesktopAppearanceBothWays)
{
    // The palette belongs to the whole application, so it is saved here and put back at the end to
    // keep later tests unaffected.
    const QPalette before = QApplication::palette();
    auto& desktop = platform::DesktopAppearance::shared();
    desktop.applyColorScheme(2, false);
    widgets::applyWidgetAppearance(platform::WidgetHostOptions{});
    struct Step {
        uint scheme;
        bool dark;
    };
    // Both light values, 0 and 2, come directly after dark. A scheme that left the palette
    // untouched would therefore still show dark and fail, which would go unnoticed if the two
    // followed each other.
    for (const Step step : {Step{1, true}, Step{0, false}, Step{1, true}, Step{2, false}}) {
        desktop.applyColorScheme(step.scheme, true);
        EXPECT_EQ(ostrel::paletteIsDark(QApplication::palette()), step.dark) << "colour scheme " << step.scheme;
    }
    QApplication::setPalette(before);
}
