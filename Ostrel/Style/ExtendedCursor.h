/*
 * Declares the named cursors from a single macro list and the functions that convert them to and
 * from raw text and into Qt cursors. The enum here and the text table in the source file both
 * expand that list, so names and texts cannot drift apart.
 */
#pragma once
// The desktop's further cursors by name (help, zoom, the resize directions),
// each a usable Qt cursor.
#include <QCursor>
#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

// X receives the case name and its raw text. A new entry also needs a case in cursor(), or it
// shows as the plain arrow.
#define OSTREL_EXTENDED_CURSORS(X)                                                                                      \
    X(help, "_helpCursor") X(zoomIn, "_zoomInCursor") X(zoomOut, "_zoomOutCursor")                                      \
    X(horizontalResize, "_windowResizeEastWestCursor") X(verticalResize, "_windowResizeNorthSouthCursor")                 \
    X(bottomLeftResize, "_bottomLeftResizeCursor") X(topLeftResize, "_topLeftResizeCursor")                               \
    X(bottomRightResize, "_bottomRightResizeCursor") X(topRightResize, "_topRightResizeCursor")                           \
    X(resizeN, "_windowResizeNorthCursor") X(resizeE, "_windowResizeEastCursor") X(resizeS, "_windowResizeSouthCursor")   \
    X(resizeW, "_windowResizeWestCursor") X(resizeNE, "_windowResizeNorthEastCursor")                                     \
    X(resizeSE, "_windowResizeSouthEastCursor") X(resizeSW, "_windowResizeSouthWestCursor")                               \
    X(resizeNW, "_windowResizeNorthWestCursor") X(resizeNESW, "_windowResizeNorthEastSouthWestCursor")                    \
    X(resizeNWSE, "_windowResizeNorthWestSouthEastCursor")

// Values follow the list's order, help being 0 and zoomIn 1, so reordering the entries renumbers
// them.
enum class ExtendedCursor {
#define OSTREL_CURSOR_CASE(name, raw) name,
    OSTREL_EXTENDED_CURSORS(OSTREL_CURSOR_CASE)
#undef OSTREL_CURSOR_CASE
};

QList<ExtendedCursor> allExtendedCursors();
QString rawValue(ExtendedCursor cursor);
std::optional<ExtendedCursor> extendedCursorFromRawValue(const QString& raw);
QCursor cursor(ExtendedCursor cursor);

} // namespace ostrel
