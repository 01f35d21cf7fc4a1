#include "Ostrel/Style/EmojiFont.h"

#include <QFontInfo>
#include <QList>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <utility>

namespace ostrel {

namespace {
// The characters below U+1F000 that are emoji without a variation selector (the
// Emoji_Presentation property of Unicode 15's emoji-data.txt): a watch or a coffee
// cup is a pictograph wherever it stands.
constexpr std::pair<uint, uint> emojiPresentationRanges[] = {
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615},
    {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
    {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5},
    {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
    {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
};

bool isEmojiByDefault(uint c)
{
    return std::any_of(std::cbegin(emojiPresentationRanges), std::cend(emojiPresentationRanges),
        [c](const std::pair<uint, uint>& range) { return c >= range.first && c <= range.second; });
}
} // namespace

bool wantsColorEmoji(const QString& text)
{
    const QList<uint> scalars = text.toUcs4();
    return std::any_of(scalars.cbegin(), scalars.cend(),
        [](uint c) { return c >= 0x1F000 || c == 0xFE0F || c == 0x200D || c == 0x20E3 || isEmojiByDefault(c); });
}

QFont withColorEmoji(QFont font, const QString& text)
{
    if (!wantsColorEmoji(text)) return font;
    static const QString emojiFamily = QFontInfo(QFont(QStringLiteral("emoji"))).family();
    if (emojiFamily.isEmpty() || emojiFamily == font.family()) return font;
    // Qt picks a font for each character, and the emoji variation selector, which the colour font
    // leaves out of its character map, goes to a text font: "#️⃣" or "🏳️‍🌈" would fall apart into pieces.
    // A text the colour font has every character of is therefore drawn by that font alone.
    static const QRawFont emojiFont = QRawFont::fromFont(QFont(emojiFamily));
    const QList<uint> scalars = text.toUcs4();
    const bool covered = emojiFont.isValid() && std::all_of(scalars.cbegin(), scalars.cend(), [](uint c) {
        return c == 0xFE0F || emojiFont.supportsCharacter(c);
    });
    if (covered) {
        font.setFamilies({emojiFamily});
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    } else {
        font.setFamilies({font.family(), emojiFamily});
    }
    return font;
}

} // namespace ostrel
