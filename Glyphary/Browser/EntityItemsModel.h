#pragma once
// The fetched entities of a window as rows for the grid and the table. All
// object identifiers are known at once; each row is read with its page of 16
// the first time a view asks for it, so a group of 20,000 opens at once.
#include "Glyphary/Core/EntityItem.h"
#include "Platform/Store/FetchedResults.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

namespace glyphary {

class EntityItemsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { glyphColumn, nameColumn, codePointsColumn, decimalsColumn, favoriteColumn };
    static constexpr int columns = 5;
    enum Role { EntityIdRole = Qt::UserRole + 1, IsFavoriteRole, CaptionRole, SymbolRole };

    explicit EntityItemsModel(QObject* parent = nullptr);

    void setResults(platform::FetchedResults results);
    const platform::FetchedResults& results() const { return m_results; }
    EntityItem entity(int row) const;
    // The row of the entity with this object identifier, or -1.
    int row(qint64 objectID) const;

    void setFavoriteItems(const QStringList& favorites);
    // What a click on a column header asks for; the owner fetches again in that order.
    std::function<void(int column, Qt::SortOrder order)> sortRequested;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    void sort(int column, Qt::SortOrder order) override;

    // "Grinning Face, U+1F600": what a screen reader says for an entity.
    static QString accessibleName(const EntityItem& entity);

private:
    platform::FetchedResults m_results;
    QSet<QString> m_favorites;
};

} // namespace glyphary
