/*
 * Presents fetched entities to Qt's item views as a flat table of glyph, name, code points,
 * decimals and favourite. Rows come from the current results and favourites from a separate set of
 * joined code points, so the two change independently: new results reset the model, while new
 * favourites only signal changed data. A sort request does not reorder rows here; it goes to the
 * owner's callback, and the new order arrives as new results.
 */
#include "Glyphary/Browser/EntityItemsModel.h"

#include "Ostrel/Foundation/Corvale.h"

#include <QMimeData>

namespace glyphary {

EntityItemsModel::EntityItemsModel(QObject* parent) : QAbstractTableModel(parent) {}

void EntityItemsModel::setResults(platform::FetchedResults results)
{
    // The reset makes views drop their selection and turns persistent indexes invalid, so a row
    // number kept from before must be looked up again with row().
    beginResetModel();
    m_results = std::move(results);
    endResetModel();
}

EntityItem EntityItemsModel::entity(int row) const
{
    // A row outside the results gives a default item, which data() and the views' owner recognise
    // with isValid().
    if (row < 0 || row >= m_results.count()) return {};
    return EntityItem(m_results.at(row));
}

int EntityItemsModel::row(qint64 objectID) const
{
    // A linear search over the identifiers alone, so no entity has to be read to find its row.
    const auto ids = m_results.objectIDs();
    const auto it = std::find(ids.cbegin(), ids.cend(), objectID);
    return it == ids.cend() ? -1 : int(it - ids.cbegin());
}

void EntityItemsModel::setFavoriteItems(const QStringList& favorites)
{
    // Compared as sets, order and duplicates do not count: A, B, A equals B, A and sends no
    // signal.
    QSet<QString> set(favorites.cbegin(), favorites.cend());
    if (set == m_favorites) return;
    m_favorites = std::move(set);
    // With 20 rows the signal spans (0, 0) to (19, 4). With no rows there is no last row to name,
    // so nothing is sent.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1), {IsFavoriteRole, Qt::DisplayRole});
}

// A valid parent is a cell, and the cells of a flat table have no children.
int EntityItemsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_results.count(); }

int EntityItemsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns; }

QString EntityItemsModel::accessibleName(const EntityItem& entity)
{
    const QString name = entity.name().value_or(QString());
    const QString codePoints = entity.joinedUnicodes().value_or(QString());
    if (name.isEmpty()) return codePoints;
    return codePoints.isEmpty() ? name : name + QStringLiteral(", ") + codePoints;
}

QVariant EntityItemsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_results.count()) return {};
    const EntityItem item = entity(index.row());
    if (!item.isValid()) return {};
    switch (role) {
    case EntityIdRole: return item.id();
    case IsFavoriteRole: return m_favorites.contains(item.joinedUnicodes().value_or(QString()));
    case CaptionRole: return item.unicodeLabel().value_or(QString());
    case SymbolRole: return item.symbol().value_or(QString());
    case Qt::AccessibleTextRole:
        // The favourite cell is named by what a click will do, not by its present state.
        if (index.column() == favoriteColumn)
            return ostrel::localized(m_favorites.contains(item.joinedUnicodes().value_or(QString())) ? QStringLiteral("remove_from_favorites")
                                                                                                     : QStringLiteral("add_to_favorites"));
        // A value column's copy button is named by its column and value ("Code Points, U+1F600");
        // the glyph, the grid's one item too, by the entity.
        if (index.column() == glyphColumn) return accessibleName(item);
        // Asks data() again for the display text, so the spoken value is the one shown.
        return headerData(index.column(), Qt::Horizontal, Qt::AccessibleTextRole).toString() + QStringLiteral(", ") + data(index, Qt::DisplayRole).toString();
    case Qt::ToolTipRole:
        if (index.column() == glyphColumn) return accessibleName(item);
        return {};
    case Qt::DisplayRole:
        switch (index.column()) {
        case glyphColumn: return item.symbol().value_or(QString());
        case nameColumn: return item.name().value_or(QString());
        case codePointsColumn: return item.joinedUnicodes().value_or(QString());
        case decimalsColumn: return item.decimalsString().value_or(QString());
        default: return {};
        }
    default: return {};
    }
}

QVariant EntityItemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    switch (section) {
    case glyphColumn: return ostrel::localized(QStringLiteral("table_glyph"));
    case nameColumn: return ostrel::localized(QStringLiteral("table_name"));
    case codePointsColumn: return ostrel::localized(QStringLiteral("table_code_points"));
    case decimalsColumn: return ostrel::localized(QStringLiteral("table_decimals"));
    // The column has no visible title, but a screen reader still gets a name for it.
    case favoriteColumn: return role == Qt::DisplayRole ? QString() : ostrel::localized(QStringLiteral("favorites"));
    default: return {};
    }
}

Qt::ItemFlags EntityItemsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList EntityItemsModel::mimeTypes() const { return {QStringLiteral("text/plain")}; }

QMimeData* EntityItemsModel::mimeData(const QModelIndexList& indexes) const
{
    // The glyph of the first dragged row, as plain text.
    for (const QModelIndex& index : indexes) {
        // A selected table row arrives as several indexes with the same row number. The first
        // index whose entity has a symbol settles the drag; entities without one are passed over.
        const QString symbol = entity(index.row()).symbol().value_or(QString());
        if (symbol.isEmpty()) continue;
        // The caller takes ownership of this object.
        auto* data = new QMimeData;
        data->setText(symbol);
        return data;
    }
    return nullptr;
}

Qt::DropActions EntityItemsModel::supportedDragActions() const { return Qt::CopyAction; }

void EntityItemsModel::sort(int column, Qt::SortOrder order)
{
    // The table view already triggers a sort in its constructor, when the callback can still be
    // empty.
    if (sortRequested) sortRequested(column, order);
}

} // namespace glyphary
