/*
 * Maps each named cursor to its raw text and to a Qt cursor. The text lookups share one table
 * generated from the header's list, while cursor() picks the shape in a hand-written switch, where
 * several names share one Qt shape.
 */
#include "Ostrel/Style/ExtendedCursor.h"

#include "Ostrel/Style/SymbolIcons.h"
#include "Platform/EnumTable.h"

namespace ostrel {
namespace {
constexpr auto kRows = std::to_array<platform::EnumCase<ExtendedCursor, const char*>>({
#define OSTREL_CURSOR_ROW(name, raw) {ExtendedCursor::name, raw},
    OSTREL_EXTENDED_CURSORS(OSTREL_CURSOR_ROW)
#undef OSTREL_CURSOR_ROW
});
// Checked while compiling, so a table that fails the test stops the build.
static_assert(platform::isComplete(kRows));

// The zoom cursors are a magnifying glass with a plus or minus of our own drawing.
QCursor zoomCursor(const char* symbol)
{
    const QPixmap pixmap = SymbolIcons::tintedPixmap(QString::fromLatin1(symbol), QSize(24, 24), Qt::black);
    // Without a pixmap the cross cursor stands in. The hot spot (10, 10) lies a little up and left
    // of the middle of the 24 by 24 image.
    return pixmap.isNull() ? QCursor(Qt::CrossCursor) : QCursor(pixmap, 10, 10);
}
} // namespace

QList<ExtendedCursor> allExtendedCursors() { return platform::allCasesIn(kRows); }
QString rawValue(ExtendedCursor cursor) { return platform::rawTextIn(kRows, cursor); }
std::optional<ExtendedCursor> extendedCursorFromRawValue(const QString& raw) { return platform::caseWithRawTextIn(kRows, raw); }

QCursor cursor(ExtendedCursor c)
{
    switch (c) {
    case ExtendedCursor::help: return Qt::WhatsThisCursor;
    case ExtendedCursor::zoomIn: return zoomCursor("plus.magnifyingglass");
    case ExtendedCursor::zoomOut: return zoomCursor("minus.magnifyingglass");
    case ExtendedCursor::horizontalResize:
    case ExtendedCursor::resizeE:
    case ExtendedCursor::resizeW: return Qt::SizeHorCursor;
    case ExtendedCursor::verticalResize:
    case ExtendedCursor::resizeN:
    case ExtendedCursor::resizeS: return Qt::SizeVerCursor;
    // The diagonal running from bottom left to top right; the group below is the opposite one.
    case ExtendedCursor::bottomLeftResize:
    case ExtendedCursor::topRightResize:
    case ExtendedCursor::resizeNE:
    case ExtendedCursor::resizeSW:
    case ExtendedCursor::resizeNESW: return Qt::SizeBDiagCursor;
    case ExtendedCursor::topLeftResize:
    case ExtendedCursor::bottomRightResize:
    case ExtendedCursor::resizeSE:
    case ExtendedCursor::resizeNW:
    case ExtendedCursor::resizeNWSE: return Qt::SizeFDiagCursor;
    }
    // Reached only by a value that has no case above.
    return Qt::ArrowCursor;
}

} // namespace ostrel
