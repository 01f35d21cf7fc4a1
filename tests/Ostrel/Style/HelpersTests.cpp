/*
 * Covers the small helpers of the style layer: key codes to text, alerts, toolbar search focus,
 * character sets, font files, cursors and the image catalogue. Most tests call a free function or
 * a static lookup and compare the result with fixed values, including input that must yield
 * nothing. Where a failure is meant to be reported, a log capture is opened first and its lines
 * are counted by category and level. The search test needs a real active window, and the font test
 * depends on a font installed on the machine.
 */
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AlertBuilder.h"
#include "Ostrel/Style/CharacterSet.h"
#include "Ostrel/Style/ExtendedCursor.h"
#include "Ostrel/Style/FontFile.h"
#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/ImageCatalogue.h"
#include "Ostrel/Style/KeyCodeInterpretation.h"
#include "Ostrel/Style/NotificationNames.h"
#include "Ostrel/Style/SearchInteraction.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryFile>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(KeyCodeInterpretation, KeysTypeLowerCaseTextOfTheLayout)
{
    // XKB key codes: 38 is the key left of S, 29 the key right of T, 36 Return, 67 F1.
    struct Case { quint16 code; const char* layout; std::optional<QString> text; };
    // The German layout swaps two letters, so code 29 gives y for us and z for de, while 52 gives
    // y for de. An empty optional stands for a key that types no text by itself.
    const Case cases[] = {
        {38, "us", "a"},       // Caps Lock is held, the result is still lower case
        {29, "us", "y"}, {29, "de", "z"}, {52, "de", "y"},
        {21, "de", std::nullopt}, // the dead acute key types nothing on its own
        {36, "us", std::nullopt}, // Return is no text
        {67, "us", std::nullopt}, // nor is a function key
        {47, "fr", "m"},
    };
    testsupport::LogCapture log;
    for (const auto& c : cases) {
        KeyboardLayoutNames names;
        names.layout = QString::fromLatin1(c.layout);
        EXPECT_EQ(keyCodeInterpretation(c.code, names), c.text) << c.code << " " << c.layout;
    }
    // Keys without text are an ordinary result, so the whole table must leave this log category
    // empty. The count of faults below relies on that.
    EXPECT_TRUE(log.lines("io.glyphary.ostrel.extension Int").isEmpty());
    // A layout that cannot be compiled, and a code outside the keymap, log a fault.
    KeyboardLayoutNames broken;
    broken.layout = QStringLiteral("no-such-layout-anywhere");
    EXPECT_FALSE(keyCodeInterpretation(38, broken));
    // With no layout names given, the default argument is used, so the code alone causes this
    // failure.
    EXPECT_FALSE(keyCodeInterpretation(2000));
    // One fault for each of the two failed calls.
    EXPECT_EQ(log.lines("io.glyphary.ostrel.extension Int", "fault").size(), 2);
}

TEST(AlertBuilder, ButtonsTextsAndTheCheckBox)
{
    // The caller owns the returned box, hence the unique pointer. A missing second text becomes an
    // empty informative text, and a missing second button title leaves a single button.
    std::unique_ptr<QMessageBox> one(makeAlert("Delete?", std::nullopt, AlertStyle::warning, "Delete", std::nullopt, false));
    EXPECT_EQ(one->text(), QStringLiteral("Delete?"));
    EXPECT_EQ(one->informativeText(), QString());
    EXPECT_EQ(one->icon(), QMessageBox::Warning);
    EXPECT_EQ(one->buttons().size(), 1);
    EXPECT_EQ(one->buttons().first()->text(), QStringLiteral("Delete"));
    EXPECT_EQ(one->checkBox(), nullptr);
    EXPECT_FALSE(one->isVisible());

    std::unique_ptr<QMessageBox> two(makeAlert("Reset?", QStringLiteral("All settings."), AlertStyle::critical, "Reset", QStringLiteral("Cancel"), true));
    EXPECT_EQ(two->informativeText(), QStringLiteral("All settings."));
    EXPECT_EQ(two->buttons().size(), 2);
    // With two buttons the first title, the action, is the default one, even in the critical
    // style.
    EXPECT_EQ(two->defaultButton()->text(), QStringLiteral("Reset"));
    ASSERT_TRUE(two->checkBox());
    EXPECT_EQ(two->checkBox()->text(), QStringLiteral("Do not ask again"));
}

TEST(SearchInteraction, FocusGoesToTheToolbarSearchFieldOfTheActiveWindow)
{
    // The call may succeed only if some window is active. Left over windows of other tests are
    // thus tolerated, but success without an active window fails.
    EXPECT_FALSE(beginSearchInteractionInKeyWindow() && !QApplication::activeWindow());
    QMainWindow window;
    auto* other = new QLineEdit(&window);
    window.setCentralWidget(other);
    auto* toolbar = window.addToolBar(QStringLiteral("Main"));
    auto* field = new QLineEdit;
    field->setText(QStringLiteral("old"));
    // The field is found by this object name, not by its type or position; the second half of the
    // test renames it to make the search fail.
    field->setObjectName(QString::fromLatin1(toolbarSearchFieldName));
    toolbar->addWidget(field);
    window.show();
    QApplication::setActiveWindow(&window);
    // Activation can arrive later through the event loop, so wait for it before asking for the key
    // window.
    ASSERT_TRUE(testsupport::waitUntil([&] { return QApplication::activeWindow() == &window; }));
    // Focus starts in the central field, so the check after the call proves that it really moved.
    other->setFocus();
    EXPECT_TRUE(beginSearchInteractionInKeyWindow());
    EXPECT_TRUE(field->hasFocus());
    // The old text is selected as well, so typing replaces it.
    EXPECT_EQ(field->selectedText(), QStringLiteral("old"));

    // A toolbar without the search field: nothing happens.
    field->setObjectName(QStringLiteral("other"));
    other->setFocus();
    EXPECT_FALSE(beginSearchInteractionInKeyWindow());
    EXPECT_TRUE(other->hasFocus());
}

TEST(CharacterSet, MembersInCodePointOrderWithoutSurrogates)
{
    // The emoji takes two UTF-16 units in the string but must count as one member. Order comes
    // from the code point, so 65 precedes 0x1F600 although it was typed second.
    CharacterSet set = CharacterSet::fromString(QStringLiteral("😀A"));
    EXPECT_EQ(set.characters(), (QStringList{"A", "😀"}));
    EXPECT_EQ(set.charactersAsDecimalValues(), (QList<QList<uint>>{{65}, {0x1F600}}));
    CharacterSet surrogates;
    // Both ends are included. The range holds 2050 code points, of which the 2048 from 0xD800 to
    // 0xDFFF are surrogates and are left out, leaving just the two ends.
    surrogates.insert(0xD7FF, 0xE000);
    EXPECT_EQ(surrogates.characters().size(), 2);
    EXPECT_TRUE(surrogates.hasMemberInPlane(0));
    EXPECT_FALSE(surrogates.hasMemberInPlane(1));
    CharacterSet beyond;
    // Unicode ends at 0x10FFFF, so nothing in this range can be listed.
    beyond.insert(0x110000, 0x110010);
    EXPECT_TRUE(beyond.characters().isEmpty());
}

TEST(FontFile, AFontOfTheFileAtThePointSizeOrNothing)
{
    const QString path = QStringLiteral("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
    if (!QFile::exists(path)) GTEST_SKIP() << "Noto Sans is not installed";
    const auto font = fontFromFile(path, 20);
    ASSERT_TRUE(font);
    EXPECT_EQ(QFontInfo(*font).family(), QStringLiteral("Noto Sans"));
    // The size is compared in pixels: 20 points must come out as about 20 pixels.
    EXPECT_NEAR(QFontInfo(*font).pixelSize(), 20, 1);
    QTemporaryFile notAFont;
    ASSERT_TRUE(notAFont.open());
    notAFont.write("not a font");
    // The function opens the file by name, so the bytes must have left the buffer of this object
    // first.
    notAFont.flush();
    EXPECT_FALSE(fontFromFile(notAFont.fileName(), 12));
    EXPECT_FALSE(fontFromFile(QStringLiteral("/no/such/file.ttf"), 12));
}

TEST(ExtendedCursor, EveryCaseHasAUsableCursor)
{
    EXPECT_EQ(allExtendedCursors().size(), 19);
    for (ExtendedCursor c : allExtendedCursors()) {
        EXPECT_EQ(extendedCursorFromRawValue(rawValue(c)), c);
        const QCursor qt = cursor(c);
        // A standard shape passes at once, while a bitmap cursor must also carry a picture.
        EXPECT_TRUE(qt.shape() != Qt::BitmapCursor || !qt.pixmap().isNull()) << rawValue(c).toStdString();
    }
    EXPECT_EQ(cursor(ExtendedCursor::horizontalResize).shape(), Qt::SizeHorCursor);
    EXPECT_EQ(cursor(ExtendedCursor::zoomIn).shape(), Qt::BitmapCursor);
    // Raw values are strings of their own, so the name of the enumerator is not accepted as one.
    EXPECT_FALSE(extendedCursorFromRawValue(QStringLiteral("horizontalResize")));
    EXPECT_EQ(QString::fromLatin1(NotificationName::macAppearanceChanged), QStringLiteral("AppleInterfaceThemeChangedNotification"));
    EXPECT_EQ(QString::fromLatin1(NotificationName::screenIsLocked), QStringLiteral("com.apple.screenIsLocked"));
}

TEST(ImageCatalogue, EveryNamedImageHasAnAsset)
{
    using namespace images;
    // Semantic names are looked up among the symbol icons, while custom symbols, patterns, menu
    // and slider images are looked up among the image assets. A name added to one of these lists
    // needs its drawing in the matching place.
    for (const char* symbol : Semantic::all()) EXPECT_TRUE(SymbolIcons::isKnown(symbol)) << symbol;
    for (const char* asset : CustomSymbol::all()) EXPECT_TRUE(ImageAssets::contains(asset)) << asset;
    for (Pattern p : allPatterns()) EXPECT_TRUE(ImageAssets::contains(rawValue(p))) << rawValue(p).toStdString();
    for (MenuImage m : allMenuImages()) EXPECT_TRUE(ImageAssets::contains(rawValue(m))) << rawValue(m).toStdString();
    for (SliderImage s : allSliderImages()) EXPECT_TRUE(ImageAssets::contains(rawValue(s))) << rawValue(s).toStdString();
    // Fixed totals catch an entry dropped from a list, which the loops above would not notice.
    EXPECT_EQ(allPatterns().size(), 20);
    EXPECT_EQ(allMenuImages().size(), 19);
    EXPECT_EQ(CustomSymbol::all().size(), 40);
    // Every drawing of the bundle reads.
    const QDir folder(frameworkBundle().resourcePath() + QStringLiteral("/Images"));
    for (const QString& file : folder.entryList({"*.svg"}, QDir::Files) + QDir(folder.filePath("dark")).entryList({"*.svg"}, QDir::Files)) {
        const QString path = QFile::exists(folder.filePath(file)) ? folder.filePath(file) : folder.filePath("dark/" + file);
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << file.toStdString();
    }
    // Patterns have a dark appearance; other images fall back to their one drawing.
    EXPECT_TRUE(ImageAssets::path(rawValue(Pattern::dots), ColorScheme::dark).contains("/dark/"));
    EXPECT_EQ(ImageAssets::path(QStringLiteral("bluetooth"), ColorScheme::dark), ImageAssets::path(QStringLiteral("bluetooth")));
    EXPECT_FALSE(image(Pattern::dots).isNull());
    EXPECT_FALSE(ImageAssets::image(rawValue(Pattern::grid16RectPrimary)).isNull());
    EXPECT_EQ(ImageAssets::image(rawValue(Pattern::grid16RectPrimary)).size(), QSize(16, 16));
    EXPECT_FALSE(appIcon().isNull());

    EXPECT_EQ(patternFromRawValue(QStringLiteral("patternDots")), Pattern::dots);
    // Lookup is sensitive to case and needs the full raw value with its prefix; the bare
    // enumerator name gives nothing.
    EXPECT_FALSE(patternFromRawValue(QStringLiteral("patterndots")));
    EXPECT_FALSE(patternFromRawValue(QStringLiteral("dots")));
    EXPECT_EQ(rawValue(Pattern::grid16RectPrimary), QStringLiteral("patternGrid16RectPrimary"));
    // This raw value differs from its enumerator in wording, so the two must be converted through
    // the functions and not derived from each other.
    EXPECT_EQ(rawValue(MenuImage::shapeHeavilyRoundedRectangle), QStringLiteral("menu-image-shape-rounded-rectangle-secondary"));
    EXPECT_EQ(menuImageFromRawValue(QStringLiteral("menu-image-shape-rounded-rectangle-secondary")), MenuImage::shapeHeavilyRoundedRectangle);
    EXPECT_EQ(sliderImageFromRawValue(QStringLiteral("slider-image-line-weight")), SliderImage::lineWeight);

    // Opened only now, so that the debug lines counted below come from the two failing lookups.
    testsupport::LogCapture log;
    EXPECT_TRUE(ImageAssets::icon(QStringLiteral("noSuchImage")).isNull());
    // A name that steps out of the image folder gives an empty path.
    EXPECT_TRUE(ImageAssets::path(QStringLiteral("../Colors/Style")).isEmpty());
    EXPECT_FALSE(log.lines("io.glyphary.ostrel.ImageAssets", "debug").isEmpty());
}

TEST(ImageCatalogue, BatterySymbolByLevel)
{
    struct Case { int level; bool charging; const char* symbol; };
    // Each step includes its upper bound: 25 still gives battery.25 and 26 already gives
    // battery.50. Levels above 100 count as full and negative ones as empty. Charging overrides
    // the level, so even 0 shows the full battery with the bolt.
    const Case cases[] = {{25, false, "battery.25"}, {26, false, "battery.50"}, {1, false, "battery.25"}, {75, false, "battery.75"},
        {76, false, "battery.100"}, {150, false, "battery.100"}, {0, false, "battery.0"}, {-5, false, "battery.0"}, {50, true, "battery.100.bolt"},
        {0, true, "battery.100.bolt"}};
    for (const auto& c : cases) {
        EXPECT_EQ(images::batteryImage(c.level, c.charging), QString::fromLatin1(c.symbol)) << c.level;
        EXPECT_TRUE(SymbolIcons::isKnown(QString::fromLatin1(c.symbol)));
    }
}
