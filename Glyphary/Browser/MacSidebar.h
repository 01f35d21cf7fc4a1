#pragma once
// The sidebar of a main window: the library section (search, favourites,
// frequently used) and the collections the user shows, sorted by title. Each
// row has its icon, title and item count (hidden at 0 and when counts are
// switched off); the rows are made once and updated in place.
#include "Glyphary/Core/EntityGroup.h"

#include <QStandardItemModel>
#include <QTreeView>

namespace glyphary {

class Model;
class MacNavigationVC;

class MacSidebar : public QTreeView {
    Q_OBJECT
public:
    enum Role { GroupRole = Qt::UserRole + 1, CountRole, IsSectionRole };

    MacSidebar(Model& model, MacNavigationVC& navigation, QWidget* parent = nullptr);

    // The row of a group, or an invalid index when the sidebar does not list it.
    QModelIndex indexOf(EntityGroup group) const;
    int count(EntityGroup group) const;
    // Shown from outside the sidebar's own queries: the search row counts the window's results.
    void setSearchCount(int count);
    // Where a row's count badge is drawn (empty when the row shows none).
    QRectF badgeRect(const QRectF& row, const QModelIndex& index, bool selected) const;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void configureView();
    void addSectionHeaders();
    void connectSelectionAndModel();
    QStandardItem* makeRow(EntityGroup group);
    void updateRow(QStandardItem* row, EntityGroup group);
    void syncCollections();
    void recount(EntityGroup group);
    void recountAll();
    void selectCurrentGroup();
    void setCount(QStandardItem* row, int count);
    bool showsBadge(const QModelIndex& index) const;

    Model& m_model;
    MacNavigationVC& m_navigation;
    QStandardItemModel m_items;
    QStandardItem* m_library;
    QStandardItem* m_collections;
    int m_searchCount = 0;
};

} // namespace glyphary
