/*
 * Checks what EntityItem derives from a stored row, and how the comments held in one of its
 * columns are decoded. Rows are made in memory by the item helper with just the columns a test
 * needs, so a column left out acts as one that was not fetched, and nil acts as a stored NULL. The
 * tables cover both beside malformed data, because the accessors have to answer with an empty
 * optional, false or an empty list in those cases. The last tests turn to RawMetaDataComment,
 * whose language filter decides what commentLanguages returns.
 */
#include "Glyphary/Core/EntityItem.h"
#include "Glyphary/Core/RawMetaDataComment.h"

#include "TestSupport.h"

#include <QFontInfo>
#include <gtest/gtest.h>

using glyphary::EntityItem;
using glyphary::RawMetaDataComment;

namespace {

const QVariant nil;

// A row as the store gives it: text columns as QString, flags and numbers as qint64.
EntityItem item(const QVariantMap& values)
{
    // Names and values are appended in the same pass, so each value has the index of its column
    // name. The map's key order sets the column order.
    QStringList attributes;
    QList<QVariant> list;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        attributes << it.key();
        list << it.value();
    }
    // The row's identifier is fixed at 7, the value AttributesReadAsStored expects from id().
    return EntityItem(platform::StoreRow(7, std::make_shared<const QStringList>(attributes), list));
}

// A plain integer literal would make an int variant, whereas the store delivers 64-bit numbers.
QVariant n(qint64 value) { return QVariant::fromValue<qint64>(value); }

TEST(EntityItemTest, DerivedTextValues)
{
    // Here label names the case in failure messages, while label_ is the expected unicodeLabel().
    struct Case {
        const char* label;
        QVariantMap row;
        std::optional<QString> decimals;
        std::optional<QString> label_;
    };
    const std::vector<Case> cases{
        {"one scalar", {{"decimalsData", "[\"65\"]"}, {"unicodesData", "[\"U+0041\"]"}}, "65", "U+0041"},
        {"two scalars", {{"decimalsData", "[\"128104\",\"8205\"]"}, {"unicodesData", "[\"U+1F468\",\"U+200D\"]"}}, "128104 8205", "U+1F468+"},
        {"empty arrays", {{"decimalsData", "[]"}, {"unicodesData", "[]"}}, "", std::nullopt},
        {"not string arrays", {{"decimalsData", "[65]"}, {"unicodesData", "{\"a\":\"b\"}"}}, std::nullopt, std::nullopt},
        {"invalid JSON", {{"decimalsData", "[\"65\""}, {"unicodesData", "nope"}}, std::nullopt, std::nullopt},
        {"NULL", {{"decimalsData", nil}, {"unicodesData", nil}}, std::nullopt, std::nullopt},
        {"not fetched", {}, std::nullopt, std::nullopt},
        {"blob data", {{"decimalsData", QByteArray("[\"1\",\"2\"]")}}, "1 2", std::nullopt},
    };
    // The label is the first code point, with "+" added when more follow: U+1F468 and U+200D give
    // "U+1F468+". The decimals are all joined with spaces. An empty array therefore gives an empty
    // decimals text but no label, and an array with a non-text element such as [65] gives neither.
    for (const Case& test : cases) {
        const EntityItem entity = item(test.row);
        EXPECT_EQ(entity.decimalsString(), test.decimals) << test.label;
        EXPECT_EQ(entity.unicodeLabel(), test.label_) << test.label;
    }
}

TEST(EntityItemTest, CanShowIn3DExcludesEmojiGroupsAndInvisibleGlyphs)
{
    struct Case {
        qint64 group;
        qint64 invisible;
        bool expected;
    };
    // Four group numbers rule out 3D, and the invisible flag does so in whichever group.
    // Neighbours such as 245 and 258 show that exact numbers count, and 9999, which is no
    // EntityGroup, is still allowed.
    for (const Case& test : {Case{246, 0, false}, Case{250, 0, false}, Case{251, 0, false}, Case{259, 0, false}, Case{0, 1, false},
                             Case{0, 0, true}, Case{245, 0, true}, Case{258, 0, true}, Case{9999, 0, true}, Case{9999, 1, false}}) {
        EXPECT_EQ(item({{"groupRawValue", n(test.group)}, {"isInvisible", n(test.invisible)}}).canShowIn3D(), test.expected)
            << test.group << "/" << test.invisible;
    }
    EXPECT_TRUE(item({{"groupRawValue", n(0)}, {"isInvisible", nil}}).canShowIn3D()) << "a NULL flag is false";
}

TEST(EntityItemTest, SymbolSnippetsNeedASymbolName)
{
    const EntityItem symbol = item({{"sfSymbolName", "heart.fill"}});
    EXPECT_EQ(symbol.swiftUIImageCodeSnippet(), QString("Image(systemName: \"heart.fill\")"));
    EXPECT_EQ(symbol.uiImageCodeSnippet(), QString("UIImage(systemName: \"heart.fill\")"));
    EXPECT_EQ(symbol.nsImageCodeSnippetLabel(), QString("NSImage(systemSymbolName: \"heart.fill\")"));
    // The full snippet carries an editor placeholder for the description, which the shorter label
    // leaves out.
    EXPECT_EQ(symbol.nsImageCodeSnippet(), QString("NSImage(systemSymbolName: \"heart.fill\", accessibilityDescription: <#T##String?#>)"));
    // An empty name counts as no name, just like NULL; otherwise the snippets would quote an empty
    // symbol.
    for (const QVariant& none : {QVariant(QString()), nil}) {
        const EntityItem plain = item({{"sfSymbolName", none}});
        // The chain of || tests whether a snippet is present at all, so a single one is enough to
        // fail.
        EXPECT_FALSE(plain.swiftUIImageCodeSnippet() || plain.uiImageCodeSnippet() || plain.nsImageCodeSnippetLabel() || plain.nsImageCodeSnippet());
    }
}

TEST(EntityItemTest, FontFollowsNeedsSerifs)
{
    const QFont plain = item({{"needsSerifs", n(0)}}).font(31);
    EXPECT_DOUBLE_EQ(plain.pointSizeF(), 31);
    EXPECT_EQ(plain.weight(), QFont::Normal);
    // Only the serif hint is asserted for the flag, not a family, since the installed fonts differ
    // between machines.
    EXPECT_NE(plain.styleHint(), QFont::Serif);
    const QFont serif = item({{"needsSerifs", n(1)}}).font(31);
    EXPECT_DOUBLE_EQ(serif.pointSizeF(), 31);
    EXPECT_EQ(serif.styleHint(), QFont::Serif);
    EXPECT_EQ(serif.weight(), QFont::Normal);
}

TEST(EntityItemTest, EmojiGetTheColourEmojiFamily)
{
    // QFontInfo resolves the generic name to the family actually in use here, which is the name
    // the item's font is expected to list.
    const QString emojiFamily = QFontInfo(QFont(QStringLiteral("emoji"))).family();
    struct Case {
        const char* symbol;
        bool colour;
    };
    // Pictographs, sequences with a joiner, an emoji variation selector or a keycap; text symbols stay as they are.
    for (const Case& c : {Case{"\U0001F600", true}, Case{"\U0001F468\u200D\U0001F469\u200D\U0001F467", true}, Case{"\u2764\uFE0F", true},
                          Case{"#\uFE0F\u20E3", true}, Case{"\U0001F1E9\U0001F1EA", true}, Case{"A", false}, Case{"\u2764", false},
                          Case{"\u4E00", false}}) {
        // U+2764 appears twice: alone it is a text symbol, and with the selector U+FE0F it becomes
        // an emoji. The decision thus depends on the whole sequence and not on the first code
        // point.
        const QFont font = item({{"symbol", QString::fromUtf8(c.symbol)}}).font(20);
        SCOPED_TRACE(c.symbol);
        // Where no emoji family is resolved, the expected value is false for each case. The point
        // size must survive the change of family either way.
        EXPECT_EQ(font.families().contains(emojiFamily), c.colour && !emojiFamily.isEmpty());
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 20);
    }
}

TEST(EntityItemTest, AttributesReadAsStored)
{
    // needsSerifs is left out on purpose and must read as false, and the NULL imageName must read
    // as an empty optional.
    const EntityItem entity = item({{"name", "LATIN CAPITAL LETTER A"}, {"groupRawValue", n(-4)}, {"excludedFromSearch", n(1)},
                                    {"symbol", "A"}, {"joinedUnicodes", "U+0041"}, {"imageName", nil}});
    EXPECT_EQ(entity.name(), QString("LATIN CAPITAL LETTER A"));
    EXPECT_EQ(entity.groupRawValue(), -4);
    EXPECT_TRUE(entity.excludedFromSearch());
    EXPECT_FALSE(entity.needsSerifs());
    EXPECT_EQ(entity.symbol(), QString("A"));
    EXPECT_EQ(entity.joinedUnicodes(), QString("U+0041"));
    EXPECT_FALSE(entity.imageName().has_value());
    EXPECT_EQ(entity.id(), 7);
    EXPECT_EQ(EntityItem::fetchRequest().entityName, QString("EntityItem"));
    // The basic request has no predicate, so a caller that wants fewer rows must add one.
    EXPECT_FALSE(EntityItem::fetchRequest().predicate.has_value());
}

TEST(RawMetaDataCommentTest, CommentLanguagesKeepTheFiveInStoredOrder)
{
    struct Case {
        const char* label;
        QVariant data;
        QList<QLocale::Language> expected;
        int errorLines;
    };
    const std::vector<Case> cases{
        {"de, outside, en", "[{\"lang\":\"de\",\"text\":\"Hallo\"},{\"lang\":\"ja\",\"text\":\"x\"},{\"lang\":\"en\",\"text\":\"Hello\"}]",
         {QLocale::German, QLocale::English}, 0},
        {"duplicates stay", "[{\"lang\":\"fr\",\"text\":\"a\"},{\"lang\":\"fr\",\"text\":\"b\"},{\"lang\":\"it\",\"text\":\"c\",\"extra\":1},{\"lang\":\"es\",\"text\":\"d\"}]",
         {QLocale::French, QLocale::French, QLocale::Italian, QLocale::Spanish}, 0},
        {"upper-case code is outside the five", "[{\"lang\":\"EN\",\"text\":\"Hello\"},{\"lang\":\"de\",\"text\":\"Hallo\"}]", {QLocale::German}, 0},
        {"missing text rejects all", "[{\"lang\":\"en\",\"text\":\"Hello\"},{\"lang\":\"de\"}]", {}, 1},
        {"non-text lang rejects all", "[{\"lang\":1,\"text\":\"x\"}]", {}, 1},
        {"not an array", "{\"lang\":\"en\",\"text\":\"x\"}", {}, 1},
        {"invalid JSON", "[{", {}, 1},
        {"NULL", nil, {}, 0},
    };
    // An unknown language is dropped silently, but one malformed element discards the whole list:
    // the valid "en" beside a "de" without text is lost too. Each rejection logs exactly one
    // error, whereas NULL means no comments and logs nothing. Additional keys are ignored.
    for (const Case& test : cases) {
        // The capture is created per case so that an earlier case's errors are not counted again.
        testsupport::LogCapture capture;
        EXPECT_EQ(item({{"commentsData", test.data}}).commentLanguages(), test.expected) << test.label;
        EXPECT_EQ(capture.lines("io.glyphary.app.RawMetaDataComment", "error").size(), test.errorLines) << test.label;
    }
}

TEST(RawMetaDataCommentTest, MatchesComparesLanguageCodes)
{
    const RawMetaDataComment english{"en", "Hello"};
    const RawMetaDataComment japanese{"ja", "x"};
    EXPECT_TRUE(english.matches(QLocale::English));
    EXPECT_FALSE(english.matches(QLocale::German));
    // AnyLanguage is no wildcard: it matches only comments whose code is outside the five, so it
    // refuses "en" and accepts "ja". Codes are compared by case, which puts "EN" among the
    // outsiders.
    EXPECT_FALSE(english.matches(QLocale::AnyLanguage));
    EXPECT_FALSE(japanese.matches(QLocale::English));
    EXPECT_FALSE(japanese.matches(QLocale::Japanese)) << "a language outside the five has no language value";
    EXPECT_TRUE(japanese.matches(QLocale::AnyLanguage));
    const RawMetaDataComment upperCase{"EN", "Hello"};
    EXPECT_FALSE(upperCase.matches(QLocale::English));
    EXPECT_TRUE(upperCase.matches(QLocale::AnyLanguage));

    // encoded() gives a single object while comments() reads an array, hence the brackets.
    const auto decoded = RawMetaDataComment::comments("[" + english.encoded() + "]");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->value(0), english);
    // The exact bytes are fixed: compact, with lang before text.
    EXPECT_EQ(english.encoded(), QByteArray("{\"lang\":\"en\",\"text\":\"Hello\"}"));
}

} // namespace
