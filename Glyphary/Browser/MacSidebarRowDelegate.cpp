/*
 * Shortens a sidebar title to end before the count badge and then lets the style draw the item as
 * usual. The badge's place comes from MacSidebar::badgeRect, and an empty rectangle leaves the
 * title whole.
 */
#include "Glyphary/Browser/MacSidebarRowDelegate.h"

#include "Glyphary/Browser/MacSidebar.h"

#include <QApplication>
#include <QPainter>

namespace glyphary {
namespace {
// The room kept between the end of a title and its badge.
constexpr double kTitleBadgeGap = 6;
} // namespace

MacSidebarRowDelegate::MacSidebarRowDelegate(const MacSidebar& sidebar, QObject* parent) : QStyledItemDelegate(parent), m_sidebar(sidebar) {}

void MacSidebarRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRectF badge = m_sidebar.badgeRect(QRectF(option.rect), index, option.state & QStyle::State_Selected);
    if (!badge.isEmpty()) {
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        // The style insets the text by its focus margin on each side.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // For a text area starting at 30, a margin of 3 and a badge starting at 150, the room is
        // (150 - 6) - (30 + 3) = 111 pixels. Right-to-left rows measure from the other side.
        const double room = item.direction == Qt::RightToLeft ? (text.right() - margin) - (badge.right() + kTitleBadgeGap)
                                                              : (badge.left() - kTitleBadgeGap) - (text.left() + margin);
        // A badge wider than the text area would make the room negative, so it stops at 0.
        item.text = item.fontMetrics.elidedText(item.text, Qt::ElideRight, qMax(0, int(room)));
    }
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
}

} // namespace glyphary
