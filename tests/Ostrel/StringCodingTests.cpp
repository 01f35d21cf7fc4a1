/*
 * Pins down the exact text rules of the string helpers, mostly as tables of input and expected
 * output. String lists are encoded to JSON and decoded again, search text is folded to a
 * comparable form, and names are split, cleaned or shortened. Folding and the ellipsis depend on
 * the default QLocale, which is process-wide state. Tests that change it save the old one first
 * and put it back, or later tests would see other results.
 */
#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/StringCoding.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(StringCoding, JsonArraysAreCompactEscapeTheSlashAndKeepUtf8)
{
    struct Case { QStringList strings; QByteArray json; };
    const Case cases[] = {
        {{}, "[]"},
        {{"a", "b"}, R"(["a","b"])"},
        {{"a/b"}, R"(["a\/b"])"},
        {{"ä"}, "[\"\xc3\xa4\"]"},
        {{"say \"hi\"\\", "line\nbreak\t\x01"}, R"(["say \"hi\"\\","line\nbreak\t\u0001"])"},
        {{"&#x1F468;", "\\u{1F468}"}, R"(["&#x1F468;","\\u{1F468}"])"},
        {{QString::fromUtf8("\xF0\x9F\x98\x80")}, "[\"\xF0\x9F\x98\x80\"]"},
        {{QString(QChar(0xFEFF)), QString(QChar(0xFEFF)) + "A", QString("A") + QChar(0xFEFF)},
            "[\"\xEF\xBB\xBF\",\"\xEF\xBB\xBF" "A\",\"A\xEF\xBB\xBF\"]"},
    };
    // Each case runs three ways: to bytes, to the same JSON as a string, and from the bytes back
    // to the list.
    for (const auto& c : cases) {
        EXPECT_EQ(data(c.strings), c.json) << c.json.constData();
        EXPECT_EQ(jsonString(c.strings), QString::fromUtf8(c.json));
        EXPECT_EQ(stringArrayFrom(c.json), c.strings) << "round trip of " << c.json.constData();
    }
    EXPECT_FALSE(data({QString(QChar(0xD800))})) << "an unpaired surrogate is not text";
    EXPECT_EQ(stringArrayFrom(R"(["\ufeffA"])"), QStringList{QString(QChar(0xFEFF)) + "A"});
    // Just the first mark is dropped. The second one sits inside the quotes and is kept as
    // content.
    EXPECT_EQ(stringArrayFrom("\xEF\xBB\xBF[\"\xEF\xBB\xBF\"]"), QStringList{QString(QChar(0xFEFF))}) << "a leading mark is a byte-order mark";
    // An escaped surrogate pair joins into one code point, whereas a lone half is refused in the
    // next test.
    EXPECT_EQ(stringArrayFrom(R"(["\ud83d\ude00"])"), QStringList{QString::fromUtf8("\xF0\x9F\x98\x80")});
}

TEST(StringCoding, DecodingIsStrict)
{
    // Duplicates and order are kept. The extra parentheses stop the comma in the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(stringArrayFrom(R"(["a","a"])"), (QStringList{"a", "a"}));
    // An empty array is a valid, empty list, which differs from the missing result expected for
    // bad input.
    EXPECT_EQ(stringArrayFrom(" [ ] "), QStringList{});
    // One wrong element spoils the whole result: ["a",1] gives nothing, not a list holding a. The
    // other inputs are a wrong top-level type, cut-off or badly encoded bytes, lone or reversed
    // surrogates, and a byte-order mark after a backslash or outside the quotes.
    for (const QByteArray& bad : {QByteArray(R"(["a",1])"), QByteArray(R"({"a":"b"})"), QByteArray(R"("a")"), QByteArray(),
             QByteArray("[\"a\""), QByteArray("\xff\xfe"), QByteArray(R"([["a"]])"), QByteArray(R"([null])"), QByteArray("1"),
             QByteArray(R"(["\ud800"])"), QByteArray(R"(["a\udc00b"])"), QByteArray(R"(["\ude00\ud83d"])"),
             QByteArray("[\"\\\xEF\xBB\xBF\"]"), QByteArray("[\xEF\xBB\xBF]")})
        EXPECT_FALSE(stringArrayFrom(bad)) << bad.constData();
}

TEST(StringCoding, SearchableFormattedFoldsTrimsAndReplacesFullStopsAndSpaces)
{
    struct Case { QString input; QString expected; };
    // The ends are trimmed before full stops become spaces, which is why "x." keeps its trailing
    // space as "x ". With the steps swapped that space would be lost. Inner runs are not
    // collapsed, so "a  b" keeps both spaces.
    const Case cases[] = {
        {"  Äpfel.Birne ", "apfel birne"},
        {QString(QChar(0xFF25)), "e"},            // full-width capital E
        {QString::fromUtf8("ｱ"), QString::fromUtf8("ア")}, // half-width katakana
        {"x.", "x "},
        {".x", " x"},
        {"", ""},
        {" \t\n ", ""},
        {"U+1F600", "u+1f600"},
        {QString::fromUtf8("Crème Brûlée"), "creme brulee"},
        {QString::fromUtf8("a  b"), "a  b"},
        {QString::fromUtf8("ÅNGSTRÖM"), "angstrom"},
        {QString::fromUtf8("一"), QString::fromUtf8("一")},
        {QString::fromUtf8("\xF0\x9F\x98\x80 face"), QString::fromUtf8("\xF0\x9F\x98\x80 face")},
        {QString(QChar(0xFEFF)), QString(QChar(0xFEFF))},
        {QString("A") + QChar(0xFEFF) + "B" + QChar(0xFEFF), QString("a") + QChar(0xFEFF) + "b" + QChar(0xFEFF)},
        // Every space separator inside is a plain space; at the ends it is trimmed.
        {QString::fromUtf8("drapeau\u202F: France"), "drapeau : france"},
        {QString::fromUtf8("a\u00A0b\u2007c\u2009d\u3000e\u1680f\u205Fg"), "a b c d e f g"},
        {QString::fromUtf8("\u00A0x\u202F"), "x"},
        // Not separators: the zero-width space and joiner stay, as do line and paragraph separators inside.
        {QString::fromUtf8("a\u200Bb\u200Dc\u2028d"), QString::fromUtf8("a\u200Bb\u200Dc\u2028d")},
    };
    for (const auto& c : cases) EXPECT_EQ(searchableFormatted(c.input), c.expected) << c.input.toStdString();
    const QString huge(200000, u'A');
    EXPECT_EQ(searchableFormatted(huge), QString(200000, u'a'));
}

TEST(StringCoding, SearchableFormattedUsesTheCurrentLocaleForCase)
{
    // A default-constructed QLocale copies the current default, so it must be taken before
    // setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString turkish = searchableFormatted(QStringLiteral("I"));
    // Restored before the checks because the last one needs the original casing rules. It expects
    // a dotted i, so the starting locale must not use Turkish casing.
    QLocale::setDefault(saved);
    EXPECT_EQ(turkish, QString(QChar(0x0131))) << "dotless i in Turkish";
    EXPECT_EQ(searchableFormatted(QStringLiteral("I")), "i");
}

// What the search field's one character is: a grapheme cluster, named by its code points as the catalogue names it.
TEST(StringCoding, OneCharacterAndItsCodePoints)
{
    struct Case { QString text; bool single; QString joined; };
    // Four regional indicators form two flags, so the text is not single, yet all four code points
    // are still listed. Empty text is not a single character either.
    const Case cases[] = {
        {"A", true, "U+0041"},
        {QString::fromUtf8("é"), true, "U+00E9"},
        {QString::fromUtf8("e\u0301"), true, "U+0065 U+0301"},
        {QString::fromUtf8("👍🏽"), true, "U+1F44D U+1F3FD"},
        {QString::fromUtf8("👨‍👩‍👦"), true, "U+1F468 U+200D U+1F469 U+200D U+1F466"},
        {QString::fromUtf8("🇩🇪"), true, "U+1F1E9 U+1F1EA"},
        {QString::fromUtf8("#️⃣"), true, "U+0023 U+FE0F U+20E3"},
        {QString::fromUtf8("\U0010FFFD"), true, "U+10FFFD"},
        {"ab", false, "U+0061 U+0062"},
        {QString::fromUtf8("🇩🇪🇩🇪"), false, "U+1F1E9 U+1F1EA U+1F1E9 U+1F1EA"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::isSingleCharacter(c.text), c.single) << c.text.toStdString();
        EXPECT_EQ(platform::joinedUnicodes(c.text), c.joined) << c.text.toStdString();
    }
}

TEST(StringCoding, FileNamesWordsAndCase)
{
    // Forbidden characters vanish while the full stop turns into a space: a:b/c?.txt loses three
    // characters and ends as "abc txt".
    EXPECT_EQ(fileNameFormatted("a:b/c?.txt"), "abc txt");
    EXPECT_EQ(fileNameFormatted("line\nbreak\ttab"), "linebreaktab");
    EXPECT_EQ(fileNameFormatted(" <>|*\" "), "");
    EXPECT_EQ(camelCasesSeperated(""), "");
    EXPECT_EQ(camelCasesSeperated("a"), "a");
    EXPECT_EQ(camelCasesSeperated(QString(QChar(0xFEFF)) + "aB"), QString(QChar(0xFEFF)) + "a B");
    EXPECT_EQ(camelCasesSeperated("aB"), "a B");
    EXPECT_EQ(camelCasesSeperated("ABC"), "A B C");
    EXPECT_EQ(camelCasesSeperated("cjkUnifiedIdeographsExtensionA"), "cjk Unified Ideographs Extension A");
    // The calls are nested in order: the capital split gives "latin1 Supplement", then the digit
    // split puts a space before the 1. Each digit gets its own space, as area51 shows.
    EXPECT_EQ(numbersSeperated(camelCasesSeperated("latin1Supplement")), "latin 1 Supplement");
    EXPECT_EQ(numbersSeperated("area51"), "area 5 1");
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"); // two scalars, one character
    EXPECT_EQ(camelCasesSeperated(flag), flag);
    // Uppercasing may lengthen the text, since one ß becomes two letters. The rest stays as it
    // was.
    EXPECT_EQ(uppercaseFirst(QString::fromUtf8("ßa")), "SSa");
    EXPECT_EQ(lowercaseFirst("ABC"), "aBC");
    EXPECT_EQ(uppercaseFirst(""), "");
}

TEST(StringCoding, TruncationAndTheLanguageDependentEllipsis)
{
    const QLocale saved;
    // The limit counts the kept characters and not the ellipsis, so a limit of 4 gives four
    // letters plus the mark. Text that just fits is left alone.
    EXPECT_EQ(truncated("Hello", 5), "Hello");
    EXPECT_EQ(truncated("Hello", 4), QString::fromUtf8("Hell…"));
    EXPECT_EQ(truncated("Hello", 0), QString::fromUtf8("…"));
    const QString flags = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7");
    // One flag takes four UTF-16 units, so left(4) is the first flag whole. Cutting by units or
    // code points would split it.
    EXPECT_EQ(truncated(flags, 1), flags.left(4) + QString::fromUtf8("…"));
    EXPECT_EQ(truncated(flags, 2), flags);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German puts a no-break space before the ellipsis, and truncated() picks up the same form.
    EXPECT_EQ(smartEllipsis(), QString::fromUtf8("\u00A0…"));
    EXPECT_EQ(truncated("Hello", 4), QString::fromUtf8("Hell\u00A0…"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(smartEllipsis(), QString::fromUtf8("…"));
    QLocale::setDefault(saved);
    // toUcs4() counts code points, so characters outside the basic plane count once and not as two
    // units.
    EXPECT_EQ(chars::shrug.toUcs4().size(), 9);
}
