#pragma once
// The keys that copy the selected glyph in the grid and the table: Return (or Enter) and Ctrl+C.
#include <QKeyEvent>

namespace glyphary {

inline bool isCopyKey(const QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return (returnKey && event->modifiers() == Qt::NoModifier) || event->matches(QKeySequence::Copy);
}

} // namespace glyphary
