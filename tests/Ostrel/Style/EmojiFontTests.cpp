#include "Ostrel/Style/EmojiFont.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The glyph runs one line of the text is drawn with: the family of each run and its glyph count.
QList<std::pair<QString, int>> runsOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<std::pair<QString, int>> runs;
    for (const QGlyphRun& run : layout.glyphRuns()) runs.append({run.rawFont().familyName(), int(run.glyphIndexes().size())});
    return runs;
}

} // namespace

// An emoji sequence is drawn whole, in colour, by one font: a keycap, the emoji form of a text
// symbol and a joined sequence with a variation selector each become one glyph, not pieces.
TEST(EmojiFont, SequencesAreDrawnWholeByTheColourEmojiFont)
{
    const QString emoji = QFontInfo(QFont(QStringLiteral("emoji"))).family();
    if (emoji.isEmpty()) GTEST_SKIP() << "no colour-emoji font installed";
    QFont base(QStringLiteral("Noto Sans"));
    base.setPixelSize(48);
    struct Case {
        const char* name;
        QString text;
        bool wantsColour;
        bool drawnByTheEmojiFont;
    };
    const std::vector<Case> cases{
        {"keycap", QString::fromUcs4(U"#\uFE0F\u20E3"), true, true},
        {"copyright sign, emoji form", QString::fromUcs4(U"\u00A9\uFE0F"), true, true},
        {"rainbow flag", QString::fromUcs4(U"\U0001F3F3\uFE0F\u200D\U0001F308"), true, true},
        {"family", QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467"), true, true},
        {"grinning face", QString::fromUcs4(U"\U0001F600"), true, true},
        // Below the pictograph planes, but emoji by default.
        {"watch", QString::fromUcs4(U"\u231A"), true, true},
        {"hot beverage", QString::fromUcs4(U"\u2615"), true, true},
        {"white medium star", QString::fromUcs4(U"\u2B50"), true, true},
        // A text symbol beside them, drawn as text.
        {"white smiling face, text form", QString::fromUcs4(U"\u263A"), false, false},
        // Plane 1, but no emoji: its own symbol font draws it.
        {"squared latin capital A", QString::fromUcs4(U"\U0001F130"), true, false},
        {"copyright sign, text form", QString::fromUcs4(U"\u00A9"), false, false},
        {"letter", QStringLiteral("A"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ostrel::wantsColorEmoji(c.text), c.wantsColour);
        const auto runs = runsOf(c.text, ostrel::withColorEmoji(base, c.text));
        ASSERT_EQ(runs.size(), 1);
        EXPECT_EQ(runs.first().second, 1) << "one glyph";
        EXPECT_EQ(runs.first().first == emoji, c.drawnByTheEmojiFont) << runs.first().first.toStdString();
    }
}
