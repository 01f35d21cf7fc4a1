/*
 * Builds the sidebar as a two-level tree over its own item model: two section headers with one row
 * per entity group beneath them. The group number each row stores under GroupRole ties the parts
 * together, since selection, counting and lookup all go through it. A row that becomes current
 * passes its group to the navigation, and the navigation's change signal leads back to
 * selectCurrentGroup, which does nothing when that row is already current. Model signals renew the
 * collection rows or single counts, and drawRow paints the number held under CountRole as a badge.
 */
#include "Glyphary/Browser/MacSidebar.h"

#include "Glyphary/Browser/MacDetailFetch.h"
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Browser/MacSidebarRowDelegate.h"
#include "Glyphary/Core/Model.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/SmartBadge.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QHeaderView>
#include <QPainter>
#include <QTimer>

namespace glyphary {
namespace {
const QList<EntityGroup>& libraryGroups()
{
    static const QList<EntityGroup> groups{EntityGroup::search, EntityGroup::favorites, EntityGroup::frequentlyUsed};
    return groups;
}
} // namespace

MacSidebar::MacSidebar(Model& model, MacNavigationVC& navigation, QWidget* parent)
    : QTreeView(parent)
    , m_model(model)
    , m_navigation(navigation)
    , m_library(new QStandardItem(ostrel::localized(QStringLiteral("sidebar_library"))))
    , m_collections(new QStandardItem(ostrel::localized(QStringLiteral("sidebar_collections"))))
{
    // The order matters: setModel() in configureView creates the selection model that
    // connectSelectionAndModel connects to, and the headers must be in m_items before
    // syncCollections counts, because an item outside a model has no valid index for indexOf to
    // return.
    configureView();
    addSectionHeaders();
    for (EntityGroup group : libraryGroups()) m_library->appendRow(makeRow(group));
    syncCollections();
    // The user cannot open a section by hand (setItemsExpandable is false), so the code has to do
    // it.
    expandAll();

    connectSelectionAndModel();
    selectCurrentGroup();
    // The counts come right after the first paint.
    QTimer::singleShot(0, this, &MacSidebar::recountAll);
}

// A plain one-column list of rows without a header, one selection at a time.
void MacSidebar::configureView()
{
    setObjectName(QStringLiteral("sidebar"));
    setAccessibleName(ostrel::localized(QStringLiteral("sidebar")));
    setModel(&m_items);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(10);
    setUniformRowHeights(true);
    setFrameShape(QFrame::NoFrame);
    setIconSize(QSize(18, 18));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMinimumWidth(200);
    setItemDelegate(new MacSidebarRowDelegate(*this, this));
}

// The two section headers, Library and Collections: small semibold text at the bottom of a 30-pixel row.
void MacSidebar::addSectionHeaders()
{
    for (QStandardItem* section : {m_library, m_collections}) {
        // Leaving out ItemIsSelectable keeps a header from ever being the selected row.
        section->setFlags(Qt::ItemIsEnabled);
        section->setData(true, IsSectionRole);
        QFont font = this->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        font.setWeight(QFont::DemiBold);
        section->setFont(font);
        section->setSizeHint(QSize(-1, 30));
        section->setData(QVariant::fromValue(int(Qt::AlignBottom | Qt::AlignLeft)), Qt::TextAlignmentRole);
        m_items.appendRow(section);
    }
}

// The selection sets the navigation's group and follows it; the rows follow the model.
void MacSidebar::connectSelectionAndModel()
{
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        const QVariant group = current.data(GroupRole);
        // Headers carry no GroupRole and an invalid index yields no data, so neither changes the
        // navigation's group.
        if (group.isValid()) m_navigation.setSelectedGroup(static_cast<EntityGroup>(group.toInt()));
    });
    connect(&m_navigation, &MacNavigationVC::selectedGroupChanged, this, &MacSidebar::selectCurrentGroup);
    connect(&m_model, &Model::displayedEntityGroupsChanged, this, [this] {
        syncCollections();
        expandAll();
        // Rows are reused, so the current row may now stand for another group; looking the group
        // up again moves the selection to its new row, or clears it when the group is gone.
        selectCurrentGroup();
    });
    // showsBadge reads the setting at each paint, so a repaint shows or hides the badges while the
    // stored counts stay.
    connect(&m_model, &Model::groupListShowsItemCountChanged, this, [this] { viewport()->update(); });
    connect(&m_model, &Model::favoriteItemsChanged, this, [this] { recount(EntityGroup::favorites); });
    connect(&m_model, &Model::frequentlyUsedItemsChanged, this, [this] { recount(EntityGroup::frequentlyUsed); });
}

QStandardItem* MacSidebar::makeRow(EntityGroup group)
{
    auto* row = new QStandardItem;
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    row->setSizeHint(QSize(-1, 26));
    updateRow(row, group);
    return row;
}

// Turns a row into the given group's row. A row that already shows the group is left alone and
// keeps its count; otherwise the count goes back to 0, because the old number belonged to another
// group. The isValid test tells a new row, which would also read as 0, from one whose group has
// the raw value 0.
void MacSidebar::updateRow(QStandardItem* row, EntityGroup group)
{
    if (row->data(GroupRole).isValid() && row->data(GroupRole).toInt() == rawValue(group)) return;
    row->setData(rawValue(group), GroupRole);
    row->setText(title(group));
    row->setData(0, CountRole);
    row->setData(title(group), Qt::AccessibleTextRole);
    row->setIcon(ostrel::SymbolIcons::icon(systemImageName(group)));
}

// Fits the collection rows to the model's sorted list. When the list goes from A, C to A, B, C,
// row 0 stays untouched, row 1 turns from C into B, and a new row is appended for C; only B and C
// are counted again.
void MacSidebar::syncCollections()
{
    const QList<EntityGroup> groups = m_model.displayedEntityGroupsSortedByTitle();
    // Rows are reused in place; only the tail grows or shrinks.
    for (int i = 0; i < groups.size(); ++i) {
        if (i < m_collections->rowCount()) {
            QStandardItem* row = m_collections->child(i);
            // This has to be read before updateRow, which overwrites GroupRole.
            const bool changed = row->data(GroupRole).toInt() != rawValue(groups[i]);
            updateRow(row, groups[i]);
            if (changed) recount(groups[i]);
        } else {
            m_collections->appendRow(makeRow(groups[i]));
            // The row must be in the tree by now, since recount finds it through indexOf.
            recount(groups[i]);
        }
    }
    // With five rows and three groups this removes two rows, starting at row 3.
    if (m_collections->rowCount() > groups.size()) m_collections->removeRows(int(groups.size()), m_collections->rowCount() - int(groups.size()));
}

QModelIndex MacSidebar::indexOf(EntityGroup group) const
{
    for (QStandardItem* section : {m_library, m_collections})
        for (int i = 0; i < section->rowCount(); ++i)
            if (section->child(i)->data(GroupRole).toInt() == rawValue(group)) return section->child(i)->index();
    return {};
}

// Reads the stored number without a query; 0 can also mean that the group has no row or is not
// counted yet.
int MacSidebar::count(EntityGroup group) const
{
    const QModelIndex index = indexOf(group);
    return index.isValid() ? index.data(CountRole).toInt() : 0;
}

// Stores the count and renews the accessible text, which names the count along with the title
// while counts are shown. A new row already holds 0 and its bare title, so a count of 0 returns
// early and leaves both.
void MacSidebar::setCount(QStandardItem* row, int count)
{
    if (row->data(CountRole).toInt() == count && row->data(Qt::AccessibleTextRole).isValid()) return;
    row->setData(count, CountRole);
    const QString name = row->text();
    row->setData(m_model.groupListShowsItemCount() ? ostrel::SmartBadge(count).accessibleName(name) : name, Qt::AccessibleTextRole);
}

void MacSidebar::setSearchCount(int count)
{
    // Kept apart from the row so that recount can put it back without a query.
    m_searchCount = count;
    const QModelIndex index = indexOf(EntityGroup::search);
    if (index.isValid()) setCount(m_items.itemFromIndex(index), count);
}

void MacSidebar::recount(EntityGroup group)
{
    if (group == EntityGroup::search) return setSearchCount(m_searchCount);
    const QModelIndex index = indexOf(group);
    // A group without a row costs no query.
    if (!index.isValid()) return;
    MacDetailFetch fetch;
    fetch.group = group;
    fetch.favoriteItems = m_model.favoriteItems();
    for (const FrequentlyUsedItem& item : m_model.frequentlyUsedItems()) fetch.frequentlyUsedItems << item.joinedUnicodes;
    auto& context = m_model.storage().viewContext();
    setCount(m_items.itemFromIndex(index), context.count(fetch.request(context)));
}

// Asks the storage once for each row, except the search row, which just gets its remembered count
// again.
void MacSidebar::recountAll()
{
    for (QStandardItem* section : {m_library, m_collections})
        for (int i = 0; i < section->rowCount(); ++i) recount(static_cast<EntityGroup>(section->child(i)->data(GroupRole).toInt()));
}

void MacSidebar::selectCurrentGroup()
{
    const QModelIndex index = indexOf(m_navigation.selectedGroup());
    if (!index.isValid()) {
        // This leaves the current index alone, so no currentChanged goes out and the navigation
        // keeps its group.
        selectionModel()->clearSelection();
        return;
    }
    // The comparison ends the round trip: setCurrentIndex emits currentChanged, which sets the
    // navigation's group, whose signal can call this method again.
    if (currentIndex() != index) selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// Both badgeRect and drawRow ask here, so a title is cut short exactly when a badge is drawn.
bool MacSidebar::showsBadge(const QModelIndex& index) const
{
    return index.data(CountRole).toInt() > 0 && m_model.groupListShowsItemCount() && !index.data(IsSectionRole).toBool();
}

QRectF MacSidebar::badgeRect(const QRectF& row, const QModelIndex& index, bool selected) const
{
    if (!showsBadge(index)) return {};
    // The 4 pixels taken off the right edge and the look must match those in drawRow, or the title
    // would be cut at a different place from where the badge appears.
    return ostrel::SmartBadge(index.data(CountRole).toInt())
        .rect(row.adjusted(0, 0, -4, 0), ostrel::SmartBadge::look(selected, ostrel::resolveEnvironment(this)), layoutDirection());
}

void MacSidebar::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base class paints the background and the item first, so the badge lies on top of them.
    QTreeView::drawRow(painter, option, index);
    if (!showsBadge(index)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const auto environment = ostrel::resolveEnvironment(this);
    const ostrel::SmartBadge badge(index.data(CountRole).toInt());
    badge.paint(*painter, QRectF(option.rect).adjusted(0, 0, -4, 0), ostrel::SmartBadge::look(selectionModel()->isSelected(index), environment),
        environment, layoutDirection());
    painter->restore();
}

} // namespace glyphary
