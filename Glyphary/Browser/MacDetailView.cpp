/*
 * Shows the results of the selected group and search term as a grid or a table, or a label when
 * there are none. Navigation, model and header changes lead to refetch(), which builds a request
 * from their current state, gives the rows to the one item model both views share, and then
 * restores selection and page. The navigation object holds the selection: views report their
 * current row to it, and its change signal brings both views into line. Copying, favourites and
 * the context menu act on entities looked up by row in the shared model.
 */
#include "Glyphary/Browser/MacDetailView.h"
#include "Glyphary/Inspector/CopyInspectorValue.h"
#include "Glyphary/Inspector/Mac3DItemEditor.h"
#include "Glyphary/Inspector/MacEntityItemContextMenus.h"

#include "Glyphary/Browser/EntityGridView.h"
#include "Glyphary/Browser/EntityTableView.h"
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Core/Model.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/SharedContainer.h"
#include "Ostrel/Style/MacContentBackgroundMaterial.h"
#include "Ostrel/Style/MacGridEmptyStateLabel.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Platform/Log.h"
#include "Statistics/Tamsel.h"
#include "Virelo/SoundEffect.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QMenu>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace glyphary {
namespace {
// The logger is created on first use and then kept for the life of the program.
const platform::Logger& log()
{
    static const platform::Logger logger(platform::subsystem::application, "MacDetailView");
    return logger;
}
} // namespace

MacDetailView::MacDetailView(BrowserEnvironment environment, MacNavigationVC& navigation, QWidget* parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_navigation(navigation)
    , m_stack(new QStackedWidget(this))
    , m_grid(new EntityGridView(m_items, m_stack))
    , m_table(new EntityTableView(m_items, m_stack))
    , m_emptyState(new ostrel::MacContentBackgroundMaterial(ostrel::images::Pattern::dots, environment.model->appReduceVisualNoise(), m_stack))
    , m_limitNotice(new QLabel(this))
{
    // The order matters: refetch() may add a label to the layout buildPages() creates. The sort
    // requests the table makes while it is being constructed come before the callback is set, so
    // they cause no fetch.
    buildPages();
    connectModelAndNavigation();
    connectViews();
    refetch();
}

// The grid, the table and the empty state, one shown at a time.
void MacDetailView::buildPages()
{
    setObjectName(QStringLiteral("detailView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stack);
    m_limitNotice->setObjectName(QStringLiteral("resultLimitNotice"));
    m_limitNotice->setAlignment(Qt::AlignCenter);
    m_limitNotice->setContentsMargins(8, 4, 8, 4);
    m_limitNotice->setForegroundRole(QPalette::PlaceholderText);
    QFont noticeFont = m_limitNotice->font();
    // Eleven twelfths of the normal size: a 12 point font becomes 11 point.
    noticeFont.setPointSizeF(noticeFont.pointSizeF() * 11.0 / 12.0);
    m_limitNotice->setFont(noticeFont);
    m_limitNotice->hide();
    // The notice sits below the stack rather than in a page, so it serves the grid and the table
    // alike.
    layout->addWidget(m_limitNotice);
    m_stack->addWidget(m_grid);
    m_stack->addWidget(m_table);
    m_stack->addWidget(m_emptyState);
    m_emptyState->setObjectName(QStringLiteral("emptyState"));
    auto* emptyLayout = new QVBoxLayout(m_emptyState);
    emptyLayout->setAlignment(Qt::AlignCenter);
    // The grid's own cells sit on the same content background.
    m_grid->backgroundPainter = [this](QPainter& painter, const QRect& rect) {
        // Environment and noise setting are read at each paint, so a change needs only a repaint
        // of the grid.
        const auto environment = ostrel::resolveEnvironment(m_grid);
        ostrel::MacContentBackgroundMaterial::paint(painter, rect,
            ostrel::MacContentBackgroundMaterial::look(ostrel::images::Pattern::dots, m_environment.model->appReduceVisualNoise(), environment),
            environment);
    };
    m_grid->setAccessibleName(ostrel::localized(QStringLiteral("results")));
    m_table->setAccessibleName(ostrel::localized(QStringLiteral("results")));
}

// Results follow the group, the search term, the favourites and the frequently used list.
void MacDetailView::connectModelAndNavigation()
{
    Model& model = *m_environment.model;
    m_items.setFavoriteItems(model.favoriteItems());
    m_items.sortRequested = [this](int column, Qt::SortOrder order) {
        // Every column other than the name asks for code-point order.
        const auto requested = column == EntityItemsModel::nameColumn ? MacDetailFetch::Order::name : MacDetailFetch::Order::codePoints;
        const bool ascending = order == Qt::AscendingOrder;
        // Two columns can stand for the same order. Going from code points ascending to glyph
        // ascending changes nothing, so no fetch is made.
        if (requested == m_order && ascending == m_ascending) return;
        m_order = requested;
        m_ascending = ascending;
        refetch();
    };

    connect(&m_navigation, &MacNavigationVC::selectedGroupChanged, this, &MacDetailView::refetch);
    connect(&m_navigation, &MacNavigationVC::searchTermChanged, this, &MacDetailView::refetch);
    connect(&m_navigation, &MacNavigationVC::itemSelectedChanged, this, &MacDetailView::selectItemInViews);
    connect(&m_navigation, &MacNavigationVC::presents3DItemEditorChanged, this, &MacDetailView::present3DItemEditor);
    connect(&model, &Model::favoriteItemsChanged, this, [this] {
        // The hearts are updated in every group, but only the favourites group has rows that
        // depend on the list, so only there is a new fetch needed.
        m_items.setFavoriteItems(m_environment.model->favoriteItems());
        if (m_navigation.selectedGroup() == EntityGroup::favorites) refetch();
    });
    connect(&model, &Model::appReduceVisualNoiseChanged, this, [this] {
        // The empty state keeps its own copy of the setting; the grid's background reads it while
        // painting and only has to be redrawn.
        m_emptyState->setReduceVisualNoise(m_environment.model->appReduceVisualNoise());
        m_grid->viewport()->update();
    });
    connect(&model, &Model::frequentlyUsedItemsChanged, this, [this] {
        if (m_navigation.selectedGroup() == EntityGroup::frequentlyUsed) refetch();
    });
}

// Selecting, copying and the hearts in both views.
void MacDetailView::connectViews()
{
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_grid), static_cast<QAbstractItemView*>(m_table)}) {
        // The connection belongs to the selection model the view has now. A later setModel() on a
        // view would give it a new one, and this would have to be connected again.
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
            // The grid's index comes from its one-column model, but that keeps the row numbers, so
            // the row is valid in m_items for both views.
            m_navigation.setItemSelected(current.isValid() ? std::optional<EntityItem>(m_items.entity(current.row())) : std::nullopt);
        });
    }
    connect(m_grid, &EntityGridView::copyRequested, this, [this](const QModelIndex& index) { copy(m_items.entity(index.row())); });
    connect(m_grid, &EntityGridView::heartClicked, this, [this](const QModelIndex& index) { toggleFavorite(m_items.entity(index.row())); });
    connect(m_grid, &EntityGridView::cellClicked, this, [] { virelo::play(virelo::SoundEffect::gameClick, 0.5f); });
    connect(m_table, &EntityTableView::copyRequested, this, [this](const QModelIndex& index) { copy(m_items.entity(index.row())); });
    connect(m_table, &EntityTableView::copyTextRequested, this,
        [this](const QModelIndex& index, const QString& text) { copy(m_items.entity(index.row()), text); });
    connect(m_table, &EntityTableView::heartClicked, this, [this](const QModelIndex& index) { toggleFavorite(m_items.entity(index.row())); });
}

MacDetailFetch MacDetailView::currentFetch() const
{
    // A snapshot of everything the request depends on. Both identity lists are always filled in,
    // though the fetch uses each only for its own group.
    MacDetailFetch fetch;
    fetch.group = m_navigation.selectedGroup();
    fetch.term = m_navigation.searchTerm();
    fetch.character = m_navigation.searchCharacter();
    fetch.favoriteItems = m_environment.model->favoriteItems();
    // Only the joined code points are passed on, because the fetch matches catalogue rows by them.
    for (const FrequentlyUsedItem& item : m_environment.model->frequentlyUsedItems()) fetch.frequentlyUsedItems << item.joinedUnicodes;
    fetch.intelArchitecture = MacNavigationVC::intelArchitecture();
    fetch.order = m_order;
    fetch.ascending = m_ascending;
    return fetch;
}

void MacDetailView::refetch()
{
    platform::ManagedObjectContext& context = m_environment.model->storage().viewContext();
    QString error;
    const platform::FetchRequest request = currentFetch().request(context);
    platform::FetchedResults results = context.fetch(request, &error);
    if (!error.isEmpty()) {
        log().error(platform::fmt("Unable to fetch '%s': %s", caseName(m_navigation.selectedGroup()), error));
        // A failed fetch is treated as an empty result, so the empty state appears instead of rows
        // from the previous request.
        results = platform::FetchedResults();
    }
    // Worked out before the results are moved away. A limit of 0 means no limit; with a limit of
    // 128, 127 rows give no notice and 128 do, even if exactly 128 entities match.
    const bool limited = request.fetchLimit > 0 && results.count() >= request.fetchLimit;
    m_items.setResults(std::move(results));
    setResultLimitNotice(limited ? ostrel::localized(QStringLiteral("results_first_limit")).arg(request.fetchLimit) : QString());
    // The selection stays while it is among the results.
    if (const auto& selected = m_navigation.itemSelected(); selected && m_items.row(selected->id()) < 0) m_navigation.setItemSelected(std::nullopt);
    // The model reset emptied the views' selections without a signal, so the navigation still
    // holds the entity and the views must be told its new row.
    selectItemInViews();
    showCurrentState();
    emit resultsChanged();
}

void MacDetailView::showCurrentState()
{
    if (m_items.rowCount() == 0) {
        setEmptyStateTitle(emptyStateTitle(m_navigation.selectedGroup()));
        // Read before the page changes, because hiding a widget takes its focus away. The detail
        // view then takes the focus itself, so it does not wander to another part of the window.
        const bool hadFocus = m_stack->currentWidget() && m_stack->currentWidget()->hasFocus();
        m_stack->setCurrentWidget(m_emptyState);
        if (hadFocus) setFocus();
        return;
    }
    m_stack->setCurrentWidget(m_displayMode == DisplayMode::grid ? static_cast<QWidget*>(m_grid) : static_cast<QWidget*>(m_table));
}

void MacDetailView::selectItemInViews()
{
    // Runs on each selection change, including those the views report themselves. The check below
    // ends that circle: a view that already has the row current and selected is left alone.
    const auto& selected = m_navigation.itemSelected();
    const int row = selected ? m_items.row(selected->id()) : -1;
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_grid), static_cast<QAbstractItemView*>(m_table)}) {
        if (row < 0) {
            // Also clears the current index, so that a later keyboard copy or menu finds no cell.
            view->selectionModel()->clear();
            continue;
        }
        // The index must come from the view's own model, since the grid shows a one-column model
        // and not m_items itself.
        const QModelIndex index = view->model()->index(row, 0);
        // A view may already have the row as its current index without selecting it (a fresh model).
        if (view->currentIndex().row() != row || !view->selectionModel()->isRowSelected(row, QModelIndex()))
            view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void MacDetailView::setEmptyStateTitle(const QString& title)
{
    // The pill is made for its text; it is replaced only when the text changes.
    if (m_emptyLabel && m_emptyLabel->caption() == title) return;
    // Deleting the old label also takes it out of the layout, so the page holds one label at a
    // time.
    delete m_emptyLabel;
    m_emptyLabel = new ostrel::MacGridEmptyStateLabel(title, ostrel::VisualEffectView::Material::hudWindow, m_emptyState);
    m_emptyLabel->setObjectName(QStringLiteral("emptyStateLabel"));
    m_emptyLabel->setAccessibleName(title);
    m_emptyState->layout()->addWidget(m_emptyLabel);
}

void MacDetailView::setResultLimitNotice(const QString& notice)
{
    // An empty notice means the results are complete; it hides the label and clears both
    // descriptions.
    if (notice == m_resultLimitNotice) return;
    m_resultLimitNotice = notice;
    m_limitNotice->setText(notice);
    m_limitNotice->setVisible(!notice.isEmpty());
    // A screen reader hears it with the results it qualifies.
    m_grid->setAccessibleDescription(notice);
    m_table->setAccessibleDescription(notice);
}

void MacDetailView::setDisplayMode(DisplayMode mode)
{
    if (mode == m_displayMode) return;
    // Asked before the mode changes, because resultsView() answers for the current mode: here it
    // is the view being left, further down the one being shown.
    const bool hadFocus = resultsView() && resultsView()->hasFocus();
    m_displayMode = mode;
    // With no results the empty state stays in place and only the mode is remembered; the next
    // fetch with rows shows the right view.
    showCurrentState();
    if (hadFocus && resultsView()) resultsView()->setFocus();
    if (const auto& selected = m_navigation.itemSelected(); selected && resultsView()) {
        const int row = m_items.row(selected->id());
        // Both views share the selection but not the scroll position, so the newly shown one may
        // have the selected row out of sight.
        if (row >= 0) resultsView()->scrollTo(resultsView()->model()->index(row, 0));
    }
    emit displayModeChanged();
}

void MacDetailView::setGridMetrics(const EntityGridDelegate::Metrics& metrics) { m_grid->setMetrics(metrics); }

QAbstractItemView* MacDetailView::resultsView() const
{
    // Null while the empty state is shown; callers must check before using the view.
    if (m_stack->currentWidget() == m_emptyState) return nullptr;
    return m_displayMode == DisplayMode::grid ? static_cast<QAbstractItemView*>(m_grid) : static_cast<QAbstractItemView*>(m_table);
}

void MacDetailView::focusResults()
{
    QAbstractItemView* view = resultsView();
    if (!view) return;
    view->setFocus(Qt::TabFocusReason);
    if (m_items.rowCount() == 0) return;
    // Continues from the current cell if there is one, otherwise starts at the first.
    const QModelIndex current = view->currentIndex().isValid() ? view->currentIndex() : view->model()->index(0, 0);
    // A current cell is not always a selected one. The Rows flag matters for the table, where a
    // single selected cell would not count as a selected row.
    if (!view->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void MacDetailView::copy(const EntityItem& entity, const std::optional<QString>& text)
{
    if (!entity.isValid()) return;
    // A given text wins over the glyph: the code points button passes "U+1F600" and that is
    // copied, while a call without text copies the symbol. A given but empty text does not fall
    // back to the symbol, and nothing is copied.
    const QString value = text.value_or(entity.symbol().value_or(QString()));
    if (value.isEmpty()) return;
    copyInspectorValue(value, *m_environment.model, m_environment.tamsel, entity);
}

void MacDetailView::copy()
{
    if (const auto& selected = m_navigation.itemSelected()) copy(*selected);
}

void MacDetailView::toggleFavorite(const EntityItem& entity)
{
    if (!entity.isValid()) return;
    // The state is read from the model at this moment, not from the cell that was clicked. The
    // hearts are not touched here; they follow the model's favouriteItemsChanged signal.
    const bool isFavorite = m_environment.model->favoriteItems().contains(entity.joinedUnicodes().value_or(QString()));
    m_environment.model->setFavorite(entity, !isFavorite);
    if (m_environment.tamsel) m_environment.tamsel->increase(tamsel::Tamsel::IncrementalValueKey::appSecondaryActions);
}

void MacDetailView::contextMenuEvent(QContextMenuEvent* event)
{
    QAbstractItemView* view = resultsView();
    if (!view) return;
    // The keyboard (the Menu key, Shift+F10) asks for the current cell, wherever the pointer rests.
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    // The event position is relative to this widget, whereas indexAt() expects viewport
    // coordinates, which differ by the table's header, for example.
    const QModelIndex index = keyboard ? view->currentIndex() : view->indexAt(view->viewport()->mapFrom(this, event->pos()));
    if (!index.isValid()) return;
    // The menu opens at the centre of the cell, so the cell has to be in view first.
    if (keyboard) view->scrollTo(index);
    // The actions below capture this entity by value: they then act on the one the menu was opened
    // for, even if the rows change meanwhile.
    const EntityItem entity = m_items.entity(index.row());
    // The cell under the menu becomes the selection, so the rest of the window shows the entity
    // the actions apply to.
    view->selectionModel()->setCurrentIndex(view->model()->index(index.row(), 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    QMenu menu(this);
    menu.setObjectName(QStringLiteral("entityContextMenu"));
    MacEntityItemSFSymbolsContextMenu::populate(menu, entity, *m_environment.model, m_environment.tamsel);
    // Without a model of displayed values the general menu cannot be filled, and a plain copy
    // action takes its place.
    if (m_environment.displayedEntitiyValuesModel)
        MacEntityItemGeneralContextMenu::populate(menu, entity, *m_environment.model, m_environment.tamsel, *m_environment.displayedEntitiyValuesModel);
    else
        menu.addAction(ostrel::localized(QStringLiteral("copy")), this, [this, entity] { copy(entity); });
    menu.addSeparator();
    const bool isFavorite = m_environment.model->favoriteItems().contains(entity.joinedUnicodes().value_or(QString()));
    menu.addAction(ostrel::localized(isFavorite ? QStringLiteral("remove_from_favorites") : QStringLiteral("add_to_favorites")), this,
        [this, entity] { toggleFavorite(entity); });
    // Removal is offered only in the group whose list it shortens.
    if (m_navigation.selectedGroup() == EntityGroup::frequentlyUsed)
        menu.addAction(ostrel::localized(QStringLiteral("remove_from_frequently_used")), this,
            [this, entity] { m_environment.model->removeFromFrequentlyUsed(entity); });
    menu.exec(keyboard ? view->viewport()->mapToGlobal(view->visualRect(index).center()) : event->globalPos());
}

void MacDetailView::present3DItemEditor()
{
    // The signal also reports the change back to false made below, which must not open a second
    // dialog.
    if (!m_navigation.presents3DItemEditor()) return;
    if (const auto& item = m_navigation.itemSelected()) {
        Mac3DItemEditor editor(*item, window());
        editor.exec();
        // exec() returns once the editor is closed; only then is the request withdrawn, so that
        // the next one counts as a change.
        m_navigation.setPresents3DItemEditor(false);
        return;
    }
    // Without a selection the sheet says so.
    QDialog sheet(window());
    sheet.setObjectName(QStringLiteral("itemEditorSheet"));
    sheet.setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(new QLabel(QStringLiteral("error"), &sheet));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &sheet);
    // The Close button has the reject role, so this connection is what lets it end exec().
    connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);
    layout->addWidget(buttons);
    sheet.exec();
    m_navigation.setPresents3DItemEditor(false);
}

} // namespace glyphary
