/*
 * Assembles one main window and keeps its controls in step with its state. The constructor builds
 * the inspector, the central row and the toolbar, restores the remembered layout and then wires
 * the navigation signals. A control's signal changes m_navigation, m_detail or m_gridItemSizeVC,
 * and their change signals come back to refresh the controls; comparisons, or signals that ignore
 * programmatic changes, end the round trip. The windows share two statics: the layout for the next
 * window, written on closing, and the last active window, which stands in when the application has
 * no active window.
 */
#include "Glyphary/Browser/MacMainView.h"

#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Browser/MacSidebar.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Inspector/MacInspectorView.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Panels/GridItemSizeClass.h"
#include "Ostrel/Panels/MacGridItemSizeVC.h"
#include "Ostrel/Style/LineEditButtonNames.h"
#include "Ostrel/Style/MacInspectorWrapper.h"
#include "Ostrel/Style/SearchInteraction.h"
#include "Ostrel/Style/SymbolIcons.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace glyphary {
namespace {
// The QPointer turns null when its window is destroyed, which happens on closing, so callers can
// get null here.
QPointer<MacMainView>& lastActive()
{
    static QPointer<MacMainView> window;
    return window;
}

// A toolbar button is a Tab stop of its own, named by its action; Space presses it.
void takesTabFocus(QWidget& button, const QString& name)
{
    button.setAccessibleName(name);
    // Tab only: a click on the button leaves the focus where it was. tabStops drops widgets
    // without this policy bit.
    button.setFocusPolicy(Qt::TabFocus);
}

} // namespace

// Handed out by reference so that closeEvent can overwrite it. Until a window has closed it holds
// the struct's defaults: grid, inspector shown, 242 wide.
MacMainView::Layout& MacMainView::nextLayout()
{
    static Layout layout;
    return layout;
}

// The sidebar and the detail view take the navigation by reference, so m_navigation has to be
// initialised before them. Its callback captures this but reads just the activation state, none of
// the members built after it.
MacMainView::MacMainView(BrowserEnvironment environment, QWidget* parent)
    : QMainWindow(parent)
    , m_environment(environment)
    , m_navigation(new MacNavigationVC(*environment.model, [this] { return isKeyWindow(); }, this))
    , m_sidebar(new MacSidebar(*environment.model, *m_navigation, this))
    , m_detail(new MacDetailView(environment, *m_navigation, this))
    , m_inspector(nullptr)
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_gridItemSizeVC(new ostrel::MacGridItemSizeVC(ostrel::GridItemSizeClass::small, this))
{
    setObjectName(QStringLiteral("mainWindow"));
    // The window frees itself after closing, so it must live on the heap, and a pointer kept
    // beyond that has to be a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(640, 400);
    setUnifiedTitleAndToolBarOnMac(true);

    const Layout start = nextLayout();
    auto* inspectorContent = buildInspector(environment);
    // m_inspector is null until this call and buildCentralRow places it, so the column comes
    // first. The call also sets the bounded m_inspectorWidth that the splitter sizes below use.
    buildInspectorColumn(inspectorContent, start.inspectorWidth);
    buildCentralRow();
    buildToolbar();
    resize(1000, 620);

    // The toolbar exists by now, so a change of mode reaches syncDisplayMode and checks the
    // matching action.
    m_detail->setDisplayMode(start.displayMode);
    // The sidebar gets 240 and the results the rest: with an inspector width of 242 that is 1000 -
    // 240 - 242 = 518.
    m_splitter->setSizes({240, 1000 - 240 - m_inspectorWidth});
    setShowsInspector(start.showsInspector);
    // Size changes from the zoom buttons and the slider both arrive here. The slider is written
    // only when it differs, so a drag that started the change does not set it again.
    connect(m_gridItemSizeVC, &ostrel::MacGridItemSizeVC::gridItemChanged, this, [this](ostrel::GridItemSizeClass sizeClass) {
        const ostrel::GridItemSize size = ostrel::size(sizeClass);
        m_detail->setGridMetrics({size.minWidth, size.maxWidth, size.height, size.spacing, size.contentSize});
        if (m_sizeSlider && m_sizeSlider->value() != ostrel::rawValue(sizeClass)) m_sizeSlider->setValue(ostrel::rawValue(sizeClass));
    });
    // Passing the class that is already selected takes the path in setGridItemSizeRawValue that
    // pushes the metrics itself, so the grid and the slider get their first size without a change
    // signal.
    setGridItemSizeRawValue(ostrel::rawValue(m_gridItemSizeVC->gridItem()));

    // tabStops dereferences this pointer, so it is set before the window can receive a Tab key.
    m_inspectorContent = inspectorContent;
    connectNavigation();
}

// The inspector's content, following the selection; its button toggles the 3D editor.
MacInspectorView* MacMainView::buildInspector(BrowserEnvironment environment)
{
    auto* inspectorContent = new MacInspectorView(environment, this);
    inspectorContent->setObjectName(QStringLiteral("inspector"));
    inspectorContent->setAccessibleName(ostrel::localized(QStringLiteral("inspector")));
    // The inspector's own controls take the focus; the column around them is no stop of its own.
    inspectorContent->setFocusPolicy(Qt::NoFocus);
    connect(m_navigation, &MacNavigationVC::itemSelectedChanged, inspectorContent,
        [this, inspectorContent] { inspectorContent->setItemSelected(m_navigation->itemSelected()); });
    connect(inspectorContent, &MacInspectorView::presents3DItemEditorToggled, this,
        [this] { m_navigation->setPresents3DItemEditor(!m_navigation->presents3DItemEditor()); });
    // The connection above reports later changes only; the selection that exists now is handed
    // over once by hand.
    inspectorContent->setItemSelected(m_navigation->itemSelected());
    return inspectorContent;
}

// The inspector column at its remembered width, kept within the column's bounds.
void MacMainView::buildInspectorColumn(MacInspectorView* inspectorContent, int rememberedWidth)
{
    // A remembered width outside the column's limits becomes the nearer limit.
    m_inspectorWidth = qBound(int(ostrel::MacInspectorWrapper::minimumColumnWidth), rememberedWidth, int(ostrel::MacInspectorWrapper::maximumColumnWidth));
    m_inspector = new ostrel::MacInspectorWrapper(inspectorContent, true, m_inspectorWidth, this);
    m_inspector->setObjectName(QStringLiteral("inspectorColumn"));
    // Dragging reports fractions while the layout keeps whole pixels: 242.6 is remembered as 243.
    // closeEvent passes the value on through layout().
    connect(m_inspector, &ostrel::MacInspectorWrapper::columnWidthChanged, this, [this](double width) { m_inspectorWidth = int(std::lround(width)); });
}

// Sidebar and results in a splitter, the inspector column beside them.
void MacMainView::buildCentralRow()
{
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_detail);
    // Index 1 is the results, which cannot be dragged shut. With the stretch factors below they
    // also take the extra width when the window grows, while the sidebar keeps its own.
    m_splitter->setCollapsible(1, false);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_splitter, 1);
    // The inspector stays outside the splitter, so moving the splitter's handle shares width
    // between sidebar and results alone.
    row->addWidget(m_inspector);
    setCentralWidget(central);
}

// Tab order: sidebar, results, the inspector's controls, search field, then the toolbar's
// controls from the inspector toggle round to the item size, and back to the sidebar.
// The inspector's rows add their copy buttons as values need them, so the order is read each time.
QList<QWidget*> MacMainView::tabStops() const
{
    QList<QWidget*> stops{m_sidebar};
    for (const char* name : {"entityGrid", "entityTable"}) stops << m_detail->findChild<QWidget*>(QString::fromLatin1(name));
    stops << m_inspectorContent->findChildren<QWidget*>();
    stops << m_searchField;
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("toolbar"));
    for (const char* name : {"inspectorToggle", "displayModeGrid", "displayModeTable", "gridSmaller", "gridSizeSlider", "gridLarger"}) {
        // Buttons are found through their named action. The slider's name belongs to the widget
        // itself, so it is looked up in the second branch.
        if (QAction* action = toolbar->findChild<QAction*>(QString::fromLatin1(name))) stops << toolbar->widgetForAction(action);
        else stops << toolbar->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // A name that finds nothing leaves a null in the list, and the filter below dereferences every
    // entry, so the nulls go first.
    stops.removeAll(nullptr);
    stops.removeIf([](QWidget* stop) { return !(stop->focusPolicy() & Qt::TabFocus); });
    return stops;
}

bool MacMainView::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = tabStops();
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    // With no focus widget, or one that is not in the list, Qt's own focus chain decides.
    if (at < 0) return QMainWindow::focusNextPrevChild(next);
    for (qsizetype step = 1; step < stops.size(); ++step) {
        // Going back by step is written as going forward by size - step, which keeps the index
        // from turning negative. With 10 stops, back from 0 gives (0 + 9) % 10 = 9, and forward
        // from 9 gives 10 % 10 = 0.
        QWidget* candidate = stops.at((at + (next ? step : stops.size() - step)) % stops.size());
        // This passes over the results view that is not showing and the size slider while the
        // table is shown.
        if (!candidate->isVisible() || !candidate->isEnabled()) continue;
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // No other stop can take the focus: it stays put and the key counts as handled, so the base
    // class does not move it elsewhere.
    return true;
}

// The title and the search count follow the navigation state.
void MacMainView::connectNavigation()
{
    connect(m_navigation, &MacNavigationVC::selectedGroupChanged, this, &MacMainView::updateTitle);
    connect(m_navigation, &MacNavigationVC::searchInteractionRequested, this, &MacMainView::beginSearchInteraction);
    connect(m_detail, &MacDetailView::resultsChanged, this, [this] {
        m_sidebar->setSearchCount(m_navigation->selectedGroup() == EntityGroup::search ? m_detail->resultCount() : 0);
    });
    // Results that arrived before the connection above have sent their signal already, so count
    // and title are set once here. Outside the search group the count is 0, whatever the detail
    // view shows.
    m_sidebar->setSearchCount(m_navigation->selectedGroup() == EntityGroup::search ? m_detail->resultCount() : 0);
    updateTitle();
}

// The child objects belong to their Qt parents, so the raw member pointers need no deleting here.
MacMainView::~MacMainView() = default;

void MacMainView::buildToolbar()
{
    auto* toolbar = addToolBar(ostrel::localized(QStringLiteral("toolbar")));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(18, 18));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Keeps away the main window's standard popup, which could hide the toolbar.
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);

    // The order of these calls is the order on screen. syncDisplayMode comes last because it uses
    // the two mode actions and the slider.
    addDisplayModeActions(*toolbar);
    addGridSizeControls(*toolbar);
    addSearchField(*toolbar);
    addInspectorToggle(*toolbar);
    syncDisplayMode();
}

// Grid or table, two checkable actions that follow the detail view's mode.
void MacMainView::addDisplayModeActions(QToolBar& toolbar)
{
    // The group is exclusive by default: checking one action unchecks the other.
    auto* modes = new QActionGroup(this);
    m_gridAction = toolbar.addAction(ostrel::SymbolIcons::icon(QStringLiteral("square.grid.2x2")), ostrel::localized(QStringLiteral("display_mode_grid")));
    m_tableAction = toolbar.addAction(ostrel::SymbolIcons::icon(QStringLiteral("list.bullet")), ostrel::localized(QStringLiteral("display_mode_table")));
    for (QAction* action : {m_gridAction, m_tableAction}) {
        action->setCheckable(true);
        modes->addAction(action);
        if (auto* button = toolbar.widgetForAction(action)) takesTabFocus(*button, action->text());
    }
    m_gridAction->setObjectName(QStringLiteral("displayModeGrid"));
    m_tableAction->setObjectName(QStringLiteral("displayModeTable"));
    m_gridAction->setChecked(true);
    // triggered fires for a click or trigger() but not for setChecked, so syncDisplayMode can set
    // the check marks without calling back into the detail view.
    connect(m_gridAction, &QAction::triggered, this, [this] { m_detail->setDisplayMode(MacDetailView::DisplayMode::grid); });
    connect(m_tableAction, &QAction::triggered, this, [this] { m_detail->setDisplayMode(MacDetailView::DisplayMode::table); });
    connect(m_detail, &MacDetailView::displayModeChanged, this, &MacMainView::syncDisplayMode);
}

void MacMainView::syncDisplayMode()
{
    const bool grid = m_detail->displayMode() == MacDetailView::DisplayMode::grid;
    m_gridAction->setChecked(grid);
    m_tableAction->setChecked(!grid);
    if (m_sizeSlider) m_sizeSlider->setEnabled(grid);
}

// The grid's item sizes: the zoom buttons around the slider.
void MacMainView::addGridSizeControls(QToolBar& toolbar)
{
    toolbar.addSeparator();
    QAction* smaller = toolbar.addAction(ostrel::SymbolIcons::icon(QStringLiteral("minus.magnifyingglass")), ostrel::localized(QStringLiteral("grid_smaller")));
    smaller->setObjectName(QStringLiteral("gridSmaller"));
    m_sizeSlider = new QSlider(Qt::Horizontal, &toolbar);
    m_sizeSlider->setObjectName(QStringLiteral("gridSizeSlider"));
    m_sizeSlider->setAccessibleName(ostrel::localized(QStringLiteral("grid_size")));
    // These are the same limits that setGridItemSizeRawValue bounds its argument to; change both
    // together.
    m_sizeSlider->setRange(-2, 2);
    // A click in the groove moves one size; Qt's default page step of 10 would jump across the
    // whole range.
    m_sizeSlider->setPageStep(1);
    m_sizeSlider->setTickPosition(QSlider::NoTicks);
    m_sizeSlider->setFixedWidth(96);
    toolbar.addWidget(m_sizeSlider);
    QAction* larger = toolbar.addAction(ostrel::SymbolIcons::icon(QStringLiteral("plus.magnifyingglass")), ostrel::localized(QStringLiteral("grid_larger")));
    larger->setObjectName(QStringLiteral("gridLarger"));
    for (QAction* action : {smaller, larger})
        if (auto* button = toolbar.widgetForAction(action)) takesTabFocus(*button, action->text());
    connect(smaller, &QAction::triggered, this, &MacMainView::makeItemsSmaller);
    connect(larger, &QAction::triggered, this, &MacMainView::makeItemsLarger);
    connect(m_sizeSlider, &QSlider::valueChanged, this, [this](int value) { setGridItemSizeRawValue(value); });

}

// The search field at the trailing end, bound both ways to the navigation state.
void MacMainView::addSearchField(QToolBar& toolbar)
{
    // The expanding blank takes all spare width and pushes the search field and the inspector
    // toggle to the end.
    auto* spacer = new QWidget(&toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar.addWidget(spacer);

    m_searchField = new QLineEdit(&toolbar);
    m_searchField->setObjectName(QString::fromLatin1(ostrel::toolbarSearchFieldName));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setFixedWidth(240);
    QAction* searchIcon = m_searchField->addAction(ostrel::SymbolIcons::icon(QStringLiteral("magnifyingglass")), QLineEdit::LeadingPosition);
    searchIcon->setText(ostrel::localized(QStringLiteral("search")));
    ostrel::nameLineEditButtons(*m_searchField);
    // Lets eventFilter see the field's key presses before the field does.
    m_searchField->installEventFilter(this);
    toolbar.addWidget(m_searchField);
    connect(m_searchField, &QLineEdit::textEdited, m_navigation, &MacNavigationVC::setSearchFieldValue);
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The clear button and programmatic changes reach the navigation state too.
        if (text != m_navigation->searchFieldValue()) m_navigation->setSearchFieldValue(text);
    });
    connect(m_navigation, &MacNavigationVC::searchFieldValueChanged, this, [this] {
        // setText moves the cursor to the end. Comparing first leaves it alone while the user
        // types in the middle of the text, when field and state already agree.
        if (m_searchField->text() != m_navigation->searchFieldValue()) m_searchField->setText(m_navigation->searchFieldValue());
    });

}

void MacMainView::addInspectorToggle(QToolBar& toolbar)
{
    m_inspectorAction = toolbar.addAction(ostrel::SymbolIcons::icon(QStringLiteral("sidebar.left")), ostrel::localized(QStringLiteral("toggle_inspector")));
    m_inspectorAction->setObjectName(QStringLiteral("inspectorToggle"));
    m_inspectorAction->setCheckable(true);
    if (auto* button = toolbar.widgetForAction(m_inspectorAction)) takesTabFocus(*button, m_inspectorAction->text());
    connect(m_inspectorAction, &QAction::toggled, this, &MacMainView::setShowsInspector);
}

void MacMainView::updateTitle()
{
    const EntityGroup group = m_navigation->selectedGroup();
    setWindowTitle(title(group));
    if (m_searchField) {
        m_searchField->setPlaceholderText(searchPrompt(group));
        m_searchField->setAccessibleName(searchPrompt(group));
    }
}

MacMainView::Layout MacMainView::layout() const
{
    // isHidden tells whether the column itself was hidden; isVisible would also be false while the
    // whole window is not on screen.
    return {m_detail->displayMode(), !m_inspector->isHidden(), m_inspectorWidth};
}

// Defined here because the header only forward-declares the wrapper and cannot convert it to
// QWidget.
QWidget& MacMainView::inspector() { return *m_inspector; }

void MacMainView::setShowsInspector(bool shows)
{
    // A differing check mark is set first, and its toggled signal calls this method again. That
    // inner call finds the mark equal and only sets the visibility, so the recursion ends after
    // one level.
    if (m_inspectorAction && m_inspectorAction->isChecked() != shows) m_inspectorAction->setChecked(shows);
    m_inspector->setVisible(shows);
}

void MacMainView::toggleSidebar()
{
    m_sidebar->setVisible(!m_sidebar->isVisible());
}

// Triggering the action takes the same path as a click on its button, check mark included.
void MacMainView::showAsGrid() { m_gridAction->trigger(); }

void MacMainView::showAsTable() { m_tableAction->trigger(); }

void MacMainView::makeItemsLarger() { m_gridItemSizeVC->increaseGridItemSize(1); }

void MacMainView::makeItemsSmaller() { m_gridItemSizeVC->increaseGridItemSize(-1); }

void MacMainView::setGridItemSizeRawValue(int rawValue)
{
    // The value is bounded before conversion, so 5 is treated as 2 and -7 as -2; a number without
    // a size class falls back to regular.
    const auto sizeClass = ostrel::gridItemSizeClassFromRawValue(qBound(-2, rawValue, 2)).value_or(ostrel::GridItemSizeClass::regular);
    // For a new class the constructor's gridItemChanged handler applies metrics and slider. The
    // lines below serve the case where the class stays the same.
    if (sizeClass != m_gridItemSizeVC->gridItem()) {
        m_gridItemSizeVC->setGridItem(sizeClass);
        return;
    }
    const ostrel::GridItemSize size = ostrel::size(sizeClass);
    m_detail->setGridMetrics({size.minWidth, size.maxWidth, size.height, size.spacing, size.contentSize});
    if (m_sizeSlider && m_sizeSlider->value() != rawValue) m_sizeSlider->setValue(ostrel::rawValue(sizeClass));
}

bool MacMainView::isKeyWindow() const
{
    // While a window of another kind is active this is false for every main window. The last
    // active one counts only when the application has no active window at all.
    if (QWidget* active = QApplication::activeWindow()) return active == this;
    return lastActive() == this;
}

MacMainView* MacMainView::keyWindow()
{
    // Unlike isKeyWindow, this falls back to the last active main window when the active window is
    // of another kind. The result can be null.
    if (auto* active = qobject_cast<MacMainView*>(QApplication::activeWindow())) return active;
    return lastActive();
}

void MacMainView::beginSearchInteraction()
{
    m_searchField->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, the next typed character replaces it.
    m_searchField->selectAll();
}

void MacMainView::changeEvent(QEvent* event)
{
    // The event comes on losing activation too. Only a gain is recorded, so the last active window
    // stays known after the application goes to the background.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) lastActive() = this;
    QMainWindow::changeEvent(event);
}

void MacMainView::closeEvent(QCloseEvent* event)
{
    // Read while the child views still exist. Each closing window overwrites the value, so the
    // last one closed wins.
    nextLayout() = layout();
    QMainWindow::closeEvent(event);
}

bool MacMainView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_searchField && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
            m_detail->focusResults();
            return true;
        }
        // clear() reaches the navigation through textChanged, which drops the search term without
        // the typing delay. In an empty field Escape is passed on.
        if (key->key() == Qt::Key_Escape && !m_searchField->text().isEmpty()) {
            m_searchField->clear();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace glyphary
