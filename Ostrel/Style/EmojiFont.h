#pragma once
// Emoji are drawn in colour: a text with a pictograph, an emoji variation
// selector, a joiner or a keycap gets the desktop's colour-emoji family (the
// fontconfig "emoji" alias) right behind its own family, so a sequence is
// drawn whole by one font instead of being split among monochrome symbol fonts.
#include <QFont>
#include <QString>

namespace ostrel {

bool wantsColorEmoji(const QString& text);
QFont withColorEmoji(QFont font, const QString& text);

} // namespace ostrel
