#pragma once
// Emoji are drawn in colour: a text with a pictograph (a character of the
// pictograph planes, or one that is an emoji by default), an emoji variation
// selector, a joiner or a keycap is drawn by the desktop's colour-emoji family
// (the fontconfig "emoji" alias) alone when that font has all of it, otherwise
// with that family right behind its own, so a sequence is drawn whole by one
// font instead of being split among monochrome symbol fonts.
#include <QFont>
#include <QString>

namespace ostrel {

bool wantsColorEmoji(const QString& text);
QFont withColorEmoji(QFont font, const QString& text);

} // namespace ostrel
