#pragma once
// The grid of results: adaptive columns between the size class's minimum and
// maximum width, rows of its height, cells painted by EntityGridDelegate. A
// click selects and pulses the cell, a click on the heart toggles the
// favourite, a double-click, Return or Ctrl+C asks for a copy, and a drag
// carries the glyph as plain text. The grid sees the results through a
// one-column view of the model, so a screen reader finds one item per cell
// (the table's other columns would otherwise be read as cells of their own).
#include "Glyphary/Browser/EntityGridDelegate.h"

#include <QIdentityProxyModel>
#include <QListView>
#include <QVariantAnimation>

namespace glyphary {

class EntityItemsModel;

// The first column of a table model, for a view that shows one item per row.
class FirstColumnModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
};

class EntityGridView : public QListView {
    Q_OBJECT
public:
    explicit EntityGridView(EntityItemsModel& model, QWidget* parent = nullptr);

    void setMetrics(const EntityGridDelegate::Metrics& metrics);
    EntityGridDelegate& delegate() { return *m_delegate; }
    // Drawn behind the cells (the content background); nothing by default.
    std::function<void(QPainter&, const QRect&)> backgroundPainter;

signals:
    void copyRequested(const QModelIndex& index);
    void heartClicked(const QModelIndex& index);
    void cellClicked(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void updateGridSize();
    void pulse(int row);

    EntityItemsModel& m_model;
    FirstColumnModel m_firstColumn;
    EntityGridDelegate* m_delegate;
    QVariantAnimation m_pulse;
    int m_pulseRow = -1;
    bool m_paintedCells = false;
};

} // namespace glyphary
