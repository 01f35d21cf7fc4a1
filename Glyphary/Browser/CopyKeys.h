#pragma once
// The keys the grid and the table share: Return (or Enter) and Ctrl+C copy the selected glyph;
// the Menu key and Shift+F10 open the context menu of the current cell, as everywhere on a Linux desktop.
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace glyphary {

inline bool isCopyKey(const QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return (returnKey && event->modifiers() == Qt::NoModifier) || event->matches(QKeySequence::Copy);
}

inline bool isContextMenuKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// Asks for the context menu of the view's current cell as the keyboard does (the window system
// sends the same event for the Menu key where it knows the key); the menu's owner anchors it at the cell.
inline void requestKeyboardContextMenu(QAbstractItemView& view)
{
    const QModelIndex current = view.currentIndex();
    if (!current.isValid()) return;
    const QPoint at = view.viewport()->mapTo(&view, view.visualRect(current).center());
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, view.mapToGlobal(at));
    QCoreApplication::sendEvent(&view, &event);
}

} // namespace glyphary
