#include "Ostrel/Style/EmojiFont.h"

#include <QFontInfo>
#include <QList>
#include <QRawFont>
#include <QStringList>
#include <algorithm>

namespace ostrel {

bool wantsColorEmoji(const QString& text)
{
    const QList<uint> scalars = text.toUcs4();
    return std::any_of(scalars.cbegin(), scalars.cend(), [](uint c) { return c >= 0x1F000 || c == 0xFE0F || c == 0x200D || c == 0x20E3; });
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
