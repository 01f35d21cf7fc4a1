/*
 * Lays out the model's first column as a wrapping grid and turns mouse and key input into signals;
 * copying and changing favourites are left to the receivers. The view works on a one-column proxy,
 * so the indexes it emits belong to that proxy and a drag maps its index back to the source. Slot
 * sizes follow the viewport width and the delegate's metrics. A click runs a short animation whose
 * progress goes to the delegate, followed by a repaint of that cell.
 */
#include "Glyphary/Browser/EntityGridView.h"

#include "Glyphary/Browser/CopyKeys.h"
#include "Glyphary/Browser/EntityItemsModel.h"
#include "Platform/Log.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

namespace glyphary {
namespace {
const platform::Logger& log()
{
    static const platform::Logger logger(platform::subsystem::application, "EntityGridView");
    return logger;
}
} // namespace

// The list is flat, so a valid parent has no columns; a source without columns stays at zero.
int FirstColumnModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : std::min(1, sourceModel()->columnCount());
}

EntityGridView::EntityGridView(EntityItemsModel& model, QWidget* parent) : QListView(parent), m_model(model), m_delegate(new EntityGridDelegate(model, this))
{
    setObjectName(QStringLiteral("entityGrid"));
    m_firstColumn.setSourceModel(&model);
    setModel(&m_firstColumn);
    setItemDelegate(m_delegate);
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tracking and the hover attribute let cells learn of the pointer without a pressed button;
    // the delegate's hover look and outline heart depend on it.
    setMouseTracking(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    viewport()->setAttribute(Qt::WA_Hover);
    m_pulse.setStartValue(0.0);
    m_pulse.setEndValue(1.0);
    m_pulse.setDuration(260);
    connect(&m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_delegate->setPulse(m_pulseRow, value.toReal());
        // The 8-pixel margin also repaints what lies just around the slot.
        if (m_pulseRow >= 0) viewport()->update(visualRect(this->model()->index(m_pulseRow, 0)).adjusted(-8, -8, 8, 8));
    });
    // Emitted only when the animation reaches its end, not on stop(), so restarting a pulse does
    // not clear the new row.
    connect(&m_pulse, &QVariantAnimation::finished, this, [this] {
        m_delegate->setPulse(-1, 0);
        viewport()->update();
    });
    updateGridSize();
}

void EntityGridView::setMetrics(const EntityGridDelegate::Metrics& metrics)
{
    m_delegate->setMetrics(metrics);
    updateGridSize();
}

// Fits as many minimum-width slots as possible and shares the rest among them. With default
// metrics and a viewport of 500, 498 / 108 gives 4 columns of 124 pixels. Rounding down and the 2
// pixels held back keep the last column from wrapping.
void EntityGridView::updateGridSize()
{
    const auto& metrics = m_delegate->metrics();
    const int available = qMax(1, viewport()->width() - 2);
    const double slotMin = metrics.minWidth + metrics.spacing;
    const int columns = qMax(1, int(available / slotMin));
    const double width = double(available) / columns;
    const QSize grid(int(width), qRound(metrics.height + metrics.spacing));
    // An unchanged size is not set again, which spares a new layout.
    if (grid != gridSize()) setGridSize(grid);
}

void EntityGridView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    updateGridSize();
}

void EntityGridView::keyPressEvent(QKeyEvent* event)
{
    if (isCopyKey(event)) {
        if (currentIndex().isValid()) emit copyRequested(currentIndex());
        // Accepted even without a current cell, so the base class never handles a copy key.
        event->accept();
        return;
    }
    if (isContextMenuKey(event)) {
        requestKeyboardContextMenu(*this);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void EntityGridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Tested before the base class sees the press, so a click on the heart neither selects the
    // cell nor starts a drag or pulse.
    if (index.isValid() && event->button() == Qt::LeftButton && m_delegate->heartRect(visualRect(index)).contains(event->position())) {
        emit heartClicked(index);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
    if (index.isValid() && event->button() == Qt::LeftButton) {
        pulse(index.row());
        emit cellClicked(index);
    }
}

// The first press of a double click has already gone through mousePressEvent, so cellClicked comes
// before copyRequested. On the heart the base class takes over and nothing is copied.
void EntityGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton && !m_delegate->heartRect(visualRect(index)).contains(event->position())) {
        emit copyRequested(index);
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void EntityGridView::paintEvent(QPaintEvent* event)
{
    if (backgroundPainter) {
        // This painter must be gone before the base class opens its own on the same viewport,
        // hence the inner scope.
        QPainter painter(viewport());
        backgroundPainter(painter, viewport()->rect());
    }
    QListView::paintEvent(event);
    if (!m_paintedCells && m_model.rowCount() > 0) {
        // Marks the moment a window first shows its results (the start-up benchmark waits for it).
        m_paintedCells = true;
        log().debug(platform::fmt("First cells painted (%d)", m_model.rowCount()));
    }
}

void EntityGridView::startDrag(Qt::DropActions)
{
    const QModelIndex index = currentIndex();
    QMimeData* data = m_model.mimeData({m_firstColumn.mapToSource(index)});
    // Without data there is nothing to drag, so no QDrag is created.
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The cell as it looks, under the pointer.
    const QRect rect = visualRect(index);
    QPixmap pixmap(rect.size() * devicePixelRatioF());
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // Moves the slot to the origin so that the delegate paints into the pixmap's corner,
        // wherever the cell is on screen.
        option.rect = QRect(QPoint(0, 0), rect.size());
        option.state |= QStyle::State_Selected;
        m_delegate->paint(&painter, option, index);
    }
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(rect.width() / 2, rect.height() / 2));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void EntityGridView::pulse(int row)
{
    m_pulse.stop();
    // Set before start(), which can report a value at once; the handler reads this row.
    m_pulseRow = row;
    m_pulse.start();
}

} // namespace glyphary
