/*
 * Follows the inspector's values from an entity to the clipboard. Rows are built from the entity's
 * data and the display switches, and their buttons keep the shown text, the tooltip and the copied
 * text apart. The values view displays these rows, and the context menus build similar entries of
 * their own. Copying writes the clipboard at once, counts a primary action and queues the entity
 * as frequently used after a delay, which tests skip by flushing the queue. Switches and usage
 * live in stores shared by the process, so the tests that depend on them reset those stores first.
 */
#include "InspectorTestSupport.h"

#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Inspector/CopyInspectorValue.h"
#include "Glyphary/Inspector/InspectorButtonStyle.h"
#include "Glyphary/Inspector/InspectorCopyRows.h"
#include "Glyphary/Inspector/InspectorValuesView.h"
#include "Glyphary/Inspector/MacEntityItemContextMenus.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/StyledButton.h"
#include "Platform/CloudKeyValueStore.h"
#include "Platform/UserDefaults.h"
#include "Statistics/Tamsel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

using namespace glyphary;
using namespace inspectortest;
using Kind = InspectorCopyRow::Kind;

namespace {

// Looks up the expected text the same way as the application does, so the tests do not depend on
// the language in use.
QString common(const char* key) { return ostrel::localized(QString::fromLatin1(key)); }

// Returns nothing when the kind has no row, which keeps a row left out apart from a row without
// buttons.
std::optional<InspectorCopyRow> rowOf(const QList<InspectorCopyRow>& rows, Kind kind)
{
    for (const auto& r : rows)
        if (r.kind == kind) return r;
    return std::nullopt;
}

void resetStores()
{
    platform::UserDefaults::standard().clear();
    auto& cloud = platform::CloudKeyValueStore::defaultStore();
    // The loop runs over a list of keys taken beforehand, so removing entries does not disturb it.
    for (const auto& key : cloud.dictionaryRepresentation().keys()) cloud.remove(key);
}

} // namespace

TEST(InspectorCopyRows, RowsOfFixtureEntities)
{
    resetStores();
    DisplayedEntityValuesModel switches;
    struct Case {
        const char* label;
        EntityItem item;
        Kind kind;
        QString rowLabel;
        int spacing;
        // Each button is written as shown text, tooltip, copied text. They are often equal; the
        // symbol row and the AppKit row show where they differ.
        QList<InspectorCopyButton> buttons;
    };
    const QString unknownTooltip = QStringLiteral("Unknown");
    const std::vector<Case> cases{
        {"symbol row: glyph, name as tooltip", letterA(), Kind::symbol, common("symbol"), 0, {{"A", "LATIN CAPITAL LETTER A", "A"}}},
        {"code points as stored", letterA(), Kind::unicode, common("unicode"), 4, {{"U+0041", "U+0041", "U+0041"}}},
        {"an entity reference shows as itself", letterA(), Kind::htmlHex, common("html_hex"), 4, {{"&#x41;", "&#x41;", "&#x41;"}}},
        {"Swift keeps eight points", letterA(), Kind::swift, QStringLiteral("Swift"), 8, {{"\\u{0041}", "\\u{0041}", "\\u{0041}"}}},
        {"one button per named entity", ampersand(), Kind::htmlNamed, common("html_named"), 4,
         {{"&amp;", "&amp;", "&amp;"}, {"&AMP;", "&AMP;", "&AMP;"}, {"&#38;", "&#38;", "&#38;"}}},
        {"five decimals joined by spaces", family(), Kind::decimal, common("decimal"), 4,
         {{"128104 8205 128105 8205 128103", "128104 8205 128105 8205 128103", "128104 8205 128105 8205 128103"}}},
        {"SF Symbol name", arkit(), Kind::sfSymbolName, common("symbol_name"), 4, {{"arkit", "arkit", "arkit"}}},
        {"AppKit shows the short form and copies the long one", arkit(), Kind::sfSymbolAppKitNSImage, QStringLiteral("AppKit"), 4,
         {{QStringLiteral("NSImage(system\u2026"), "NSImage(systemSymbolName: \"arkit\")",
           "NSImage(systemSymbolName: \"arkit\", accessibilityDescription: <#T##String?#>)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // rows() applies the switches, so this table can only hold kinds that are on by default.
        const auto row = rowOf(InspectorCopyRow::rows(c.item, switches), c.kind);
        // Must be an ASSERT, as the lines below dereference the row.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->label, c.rowLabel);
        EXPECT_EQ(row->spacing, c.spacing);
        EXPECT_EQ(row->buttons, c.buttons);
    }
    (void)unknownTooltip;
}

TEST(InspectorCopyRows, RowsLeftOutAndSwitchesFollowed)
{
    resetStores();
    DisplayedEntityValuesModel switches;
    // The lambda holds the switches by reference, so a later call sees changes made in between.
    const auto kinds = [&](const EntityItem& item) {
        QList<Kind> result;
        for (const auto& r : InspectorCopyRow::rows(item, switches)) result << r.kind;
        return result;
    };
    // UTF rows are off until switched on; an SF Symbol has no symbol or Swift row.
    EXPECT_EQ(kinds(letterA()), (QList<Kind>{Kind::symbol, Kind::unicode, Kind::decimal, Kind::htmlHex, Kind::htmlDecimal, Kind::htmlNamed, Kind::swift}));
    // The rows specific to SF Symbols come first, followed by the code points.
    EXPECT_EQ(kinds(arkit()), (QList<Kind>{Kind::sfSymbolSymbol, Kind::sfSymbolName, Kind::sfSymbolSwiftUIImage, Kind::sfSymbolUIKitUIImage,
                                           Kind::sfSymbolAppKitNSImage, Kind::unicode}));
    // Turning UTF-8 on adds its row at the end, and turning the symbol off lets the code points
    // move up to the front.
    switches.setDisplaysUTF8Encodings(true);
    switches.setDisplaysSymbol(false);
    EXPECT_EQ(kinds(letterA()).first(), Kind::unicode);
    EXPECT_EQ(kinds(letterA()).last(), Kind::utf8);
    // Undecodable, empty and missing data leave their rows out.
    for (const char* data : {"{\"a\":1}", "[]", "[1]", "not json"}) {
        SCOPED_TRACE(data);
        // The four texts are an object instead of an array, an empty array, an array holding a
        // bare number, and no JSON at all. The symbol is present, so the row is missing because of
        // its data alone.
        const auto item = entity({{"symbol", "x"}, {"decimalsData", data}});
        // make() takes no switches, so its answer rests on the entity alone.
        EXPECT_FALSE(InspectorCopyRow::make(Kind::decimal, item).has_value());
    }
    EXPECT_EQ(InspectorCopyRow::make(Kind::symbol, entity({{"symbol", "x"}}))->buttons.first().tooltip, QStringLiteral("Unknown"));
    EXPECT_FALSE(InspectorCopyRow::make(Kind::symbol, entity({{"symbol", ""}})).has_value());
}

TEST(InspectorCopyRows, SnippetsAreShortenedWithTheLocalesEllipsis)
{
    // German sets a no-break space before the ellipsis, English does not.
    for (const auto& [locale, ellipsis] : {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("\u2026")},
                                           std::pair{QLocale(QLocale::German, QLocale::Germany), QStringLiteral("\u00A0\u2026")}}) {
        QLocale::setDefault(locale);
        const auto row = InspectorCopyRow::make(Kind::sfSymbolSwiftUIImage, arkit());
        ASSERT_TRUE(row.has_value());
        // The first 14 characters are kept: "Image(" is 6 and "systemNa" is 8. The copied text and
        // the tooltip stay whole.
        EXPECT_EQ(row->buttons.first().shown, QStringLiteral("Image(systemNa") + ellipsis);
        EXPECT_EQ(row->buttons.first().copied, QStringLiteral("Image(systemName: \"arkit\")"));
        EXPECT_EQ(row->buttons.first().tooltip, QStringLiteral("Image(systemName: \"arkit\")"));
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST(InspectorValuesView, AmpersandsAreTextNeverMnemonics)
{
    resetStores();
    Model model;
    DisplayedEntityValuesModel switches;
    InspectorValuesView view(model, nullptr, switches);
    view.setItem(ampersand());
    auto* hex = view.findChild<QWidget*>(QStringLiteral("InspectorHTMLHexButtonsRow"));
    ASSERT_NE(hex, nullptr);
    // The view is never shown, so isVisible() would be false for all its children; isHidden()
    // tells whether the row itself was switched off.
    EXPECT_FALSE(hex->isHidden());
    auto* button = hex->findChild<ostrel::StyledButton*>(QStringLiteral("valueButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("&#x26;"));
    // A Qt button normally turns "&" in its text into a keyboard shortcut, so "&#x26;" would claim
    // one. An empty shortcut shows that the text was taken literally.
    EXPECT_TRUE(button->shortcut().isEmpty());
    EXPECT_EQ(hex->findChild<QLabel*>(QStringLiteral("label"))->textFormat(), Qt::PlainText);
    auto* named = view.findChild<QWidget*>(QStringLiteral("InspectorHTMLNamedButtonsRow"));
    // These pointers are used again after the next setItem(), which works because the view keeps
    // its buttons.
    const auto buttons = named->findChildren<ostrel::StyledButton*>(QStringLiteral("valueButton"));
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("&amp;"));
    // Another entity reuses the rows: fewer buttons are hidden, not deleted.
    view.setItem(letterA());
    EXPECT_EQ(named->findChildren<ostrel::StyledButton*>(QStringLiteral("valueButton")).size(), 3);
    // The letter has one named entity, so the first button takes the new text and the second is
    // hidden.
    EXPECT_TRUE(buttons[1]->isHidden());
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("&amp;A"));
    // A switch turned off removes its row at once.
    switches.setDisplaysHTMLHexs(false);
    EXPECT_TRUE(hex->isHidden());
    // Menus double every "&" so it shows as itself.
    EXPECT_EQ(menuText(QStringLiteral("Copy HTML Name &amp;")), QStringLiteral("Copy HTML Name &&amp;"));
}

TEST(CopyInspectorValue, WritesTheClipboardCountsAndRecordsOnlyTheLastEntity)
{
    resetStores();
    Model model;
    tamsel::Tamsel tamsel(std::nullopt);
    // The count may not start at zero, so the test compares the difference.
    const qint64 before = tamsel.appPrimaryActions();
    // Three copies from one entity: the clipboard ends with the last text and three actions are
    // counted, but the entity is recorded once.
    copyInspectorValue(QStringLiteral("U+0041"), model, &tamsel, letterA());
    copyInspectorValue(QStringLiteral("65"), model, &tamsel, letterA());
    copyInspectorValue(QStringLiteral("&#x41;"), model, &tamsel, letterA());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("&#x41;"));
    EXPECT_TRUE(model.frequentlyUsedItems().isEmpty()); // recorded only after the delay
    EXPECT_EQ(model.frequentlyUsedItemsQueuer().delay(), std::chrono::milliseconds(1000));
    model.frequentlyUsedItemsQueuer().flush();
    ASSERT_EQ(model.frequentlyUsedItems().size(), 1);
    // The count is 1 and not 3, because a new copy replaces the entry still waiting in the queue.
    EXPECT_EQ(model.frequentlyUsedItems().first().count, 1);
    // The counting may finish through the event loop, so events are processed until it does; 50
    // rounds bound the wait if it never happens.
    for (int i = 0; i < 50 && tamsel.appPrimaryActions() < before + 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(tamsel.appPrimaryActions(), before + 3);

    // A then B within the delay records B only.
    copyInspectorValue(QStringLiteral("A"), model, &tamsel, letterA());
    copyInspectorValue(QStringLiteral("&"), model, &tamsel, ampersand());
    model.frequentlyUsedItemsQueuer().flush();
    // U+0041 keeps the 1 from the first part. Had the replaced copy been recorded as well, it
    // would stand at 2.
    EXPECT_EQ(model.frequentlyUsedItems(), (QList<FrequentlyUsedItem>{{"U+0041", 1}, {"U+0026", 1}}));
}

TEST(MacEntityItemContextMenus, EntriesFollowTheSwitchesAndCopyLikeTheRows)
{
    resetStores();
    DisplayedEntityValuesModel switches;
    const auto general = MacEntityItemGeneralContextMenu::entries(family(), switches);
    ASSERT_GE(general.size(), 3);
    // The trailing space is part of the title, so a comparison has to include it.
    EXPECT_EQ(general[0].title, common("copy_symbol") + QLatin1Char(' '));
    EXPECT_EQ(general[1].title, common("copy_unicodes") + QLatin1Char(' '));
    // All five code points share one entry and are copied with spaces between them, like the
    // joined decimals in the row.
    EXPECT_EQ(general[1].copied, QStringLiteral("U+1F468 U+200D U+1F469 U+200D U+1F467"));
    EXPECT_EQ(general[2].title, common("copy_decimals") + QLatin1Char(' '));
    // Only the first of several named entities; no symbol entry for an SF Symbol.
    const auto amp = MacEntityItemGeneralContextMenu::entries(ampersand(), switches);
    // Counted over the whole list, because the position of an entry shifts with the switches.
    EXPECT_EQ(std::count_if(amp.begin(), amp.end(), [](const auto& e) { return e.copied == QStringLiteral("&amp;"); }), 1);
    EXPECT_EQ(std::count_if(amp.begin(), amp.end(), [](const auto& e) { return e.copied == QStringLiteral("&AMP;"); }), 0);
    const auto sf = MacEntityItemSFSymbolsContextMenu::entries(arkit());
    // The five entries match the five SF Symbol rows, so the last one is the AppKit snippet.
    ASSERT_EQ(sf.size(), 5);
    EXPECT_EQ(sf[0].title, common("copy_symbol") + QLatin1Char(' '));
    // The menu shows the snippet in full where the row's button cuts it after 14 characters. Both
    // copy the longer form, which ends in an Xcode placeholder for the description.
    EXPECT_EQ(sf[4].shown, QStringLiteral("NSImage(systemSymbolName: \"arkit\")"));
    EXPECT_TRUE(sf[4].copied.endsWith(QLatin1String("<#T##String?#>)")));
    EXPECT_TRUE(MacEntityItemSFSymbolsContextMenu::entries(letterA()).isEmpty());
    // The SF Symbols menu already has its own symbol entry, so the general menu must not offer it
    // a second time.
    for (const auto& e : MacEntityItemGeneralContextMenu::entries(arkit(), switches)) EXPECT_NE(e.title, common("copy_symbol") + QLatin1Char(' '));

    Model model;
    QMenu menu;
    MacEntityItemSFSymbolsContextMenu::populate(menu, letterA(), model, nullptr);
    EXPECT_TRUE(menu.actions().isEmpty()); // not even the separator
    MacEntityItemGeneralContextMenu::populate(menu, ampersand(), model, nullptr, switches);
    // Triggering the action runs the same path as a click, and the first entry copies the symbol
    // itself.
    menu.actions().first()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("&"));
    // The copy has queued the entity but not recorded it yet, so menus share the delay used when
    // copying from a row.
    EXPECT_TRUE(model.frequentlyUsedItemsQueuer().isPending());
}

TEST(InspectorButtonStyle, AccentOnlyUnderThePointerInAnActiveWindow)
{
    ostrel::ButtonState state;
    state.hovered = true;
    state.environment.controlActiveState = ostrel::ControlActiveState::key;
    const auto lit = InspectorButtonStyle::look(state);
    EXPECT_TRUE(lit.isActive);
    // The tolerance leaves room for colour rounding: in 8 bits 0.16 becomes 41 of 255, or about
    // 0.161.
    EXPECT_NEAR(lit.plate.alphaF(), 0.16, 0.01);
    // The pointer stays over the button, so the change in look comes from the window's state
    // alone.
    state.environment.controlActiveState = ostrel::ControlActiveState::inactive;
    const auto resting = InspectorButtonStyle::look(state);
    EXPECT_FALSE(resting.isActive);
    EXPECT_NE(resting.label, lit.label);
    // An inactive window changes the colours but does not fade the button.
    EXPECT_DOUBLE_EQ(resting.opacity, 1.0);
    // Pressing halves the opacity even while the window is inactive, so it does not depend on the
    // accent.
    state.pressed = true;
    EXPECT_DOUBLE_EQ(InspectorButtonStyle::look(state).opacity, 0.5);
}
