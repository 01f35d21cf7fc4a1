#include "Ostrel/Style/EmojiFont.h"

#include <QFontInfo>
#include <QList>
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
    if (!emojiFamily.isEmpty() && emojiFamily != font.family()) font.setFamilies({font.family(), emojiFamily});
    return font;
}

} // namespace ostrel
