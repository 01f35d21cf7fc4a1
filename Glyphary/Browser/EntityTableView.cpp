/*
 * Shows the entity model as a table of selectable rows and turns clicks and keys into signals,
 * leaving copying and favourites to the receiver. One delegate object both draws the copy buttons
 * and says where they are, so drawing and hit testing agree. A button click is a press and a
 * release on the same cell's button: the press remembers the cell, the release compares and clears
 * it. Hover and pressed state live in the delegate, so each change is followed by a viewport
 * update.
 */
#include "Glyphary/Browser/EntityTableView.h"

#include "Glyphary/Browser/CopyKeys.h"
#include "Glyphary/Browser/EntityItemsModel.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace glyphary {

EntityTableView::EntityTableView(EntityItemsModel& model, QWidget* parent)
    : QTableView(parent), m_model(model), m_style(new MacTableCopyButtonStyle(this))
{
    setObjectName(QStringLiteral("entityTable"));
    setModel(&model);
    setItemDelegate(m_style);
    // With single selection of whole rows, one click selects all five cells of a row.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Sends a sort request to the model at once, and later whenever the header's sort indicator
    // changes.
    setSortingEnabled(true);
    // Without tracking, move events arrive only while a button is held, and the hover state would
    // not follow the pointer.
    setMouseTracking(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setShowGrid(false);
    setAlternatingRowColors(true);
    // Tab leaves the table for the next part of the window; arrows move between rows.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(32);
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(EntityItemsModel::glyphColumn, QHeaderView::Fixed);
    header->resizeSection(EntityItemsModel::glyphColumn, 64);
    // The name takes what the other columns leave: in a 600 pixel viewport that is 600 - 64 - 150
    // - 130 - 36 = 220.
    header->setSectionResizeMode(EntityItemsModel::nameColumn, QHeaderView::Stretch);
    header->resizeSection(EntityItemsModel::codePointsColumn, 150);
    header->resizeSection(EntityItemsModel::decimalsColumn, 130);
    header->setSectionResizeMode(EntityItemsModel::favoriteColumn, QHeaderView::Fixed);
    header->resizeSection(EntityItemsModel::favoriteColumn, 36);
    header->setHighlightSections(false);
    header->setSortIndicator(EntityItemsModel::codePointsColumn, Qt::AscendingOrder);
    // Sorting only by code point or by name; the favourite column keeps the current order.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this, header](int column, Qt::SortOrder) {
        if (column == EntityItemsModel::favoriteColumn) header->setSortIndicator(EntityItemsModel::codePointsColumn, Qt::AscendingOrder);
    });
}

bool EntityTableView::onButton(const QModelIndex& index, const QPoint& position) const
{
    // The favourite column has no copy button; mousePressEvent treats its whole cell as the heart.
    if (!index.isValid() || index.column() == EntityItemsModel::favoriteColumn) return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The button is placed relative to the cell, so the option needs the cell's current rectangle
    // in viewport coordinates, the same ones the mouse position uses.
    option.rect = visualRect(index);
    return m_style->buttonRect(option, index).contains(position);
}

void EntityTableView::keyPressEvent(QKeyEvent* event)
{
    if (isCopyKey(event)) {
        // The key is accepted even without a current cell. Otherwise QTableView would handle the
        // copy shortcut itself and put the current cell's display text on the clipboard.
        if (currentIndex().isValid()) emit copyRequested(currentIndex());
        event->accept();
        return;
    }
    if (isContextMenuKey(event)) {
        requestKeyboardContextMenu(*this);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void EntityTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == EntityItemsModel::favoriteColumn) {
        emit heartClicked(index);
        event->accept();
        // Returning before the base class keeps a heart click from changing the selection.
        return;
    }
    if (event->button() == Qt::LeftButton && onButton(index, event->position().toPoint())) {
        // Kept as a persistent index: if the model is reset before the release, it turns invalid
        // and nothing is copied.
        m_pressed = index;
        m_style->setPressed(index);
        viewport()->update(visualRect(index));
    }
    QTableView::mousePressEvent(event);
}

void EntityTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Decided before the pressed cell is cleared below. Releasing on another cell, or beside the
    // button, cancels the copy.
    const bool copy = m_pressed.isValid() && index == m_pressed && onButton(index, event->position().toPoint());
    m_pressed = QPersistentModelIndex();
    m_style->setPressed({});
    viewport()->update();
    QTableView::mouseReleaseEvent(event);
    // Sent last, since a receiver may fetch again and reset the model, after which the index is no
    // longer usable.
    if (copy) emit copyTextRequested(index, index.data(Qt::DisplayRole).toString());
}

void EntityTableView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    m_style->setHovered(onButton(index, event->position().toPoint()) ? QPersistentModelIndex(index) : QPersistentModelIndex());
    viewport()->update();
    QTableView::mouseMoveEvent(event);
}

void EntityTableView::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer has left, so the last button would stay highlighted.
    m_style->setHovered({});
    viewport()->update();
    QTableView::leaveEvent(event);
}

} // namespace glyphary
