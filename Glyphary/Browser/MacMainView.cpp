#include "Glyphary/Browser/MacMainView.h"

#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Browser/MacSidebar.h"
#include "Glyphary/Core/Model.h"
#include "Ostrel/Foundation/Corvale.h"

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
#include <QVBoxLayout>

namespace glyphary {
namespace {
QPointer<MacMainView>& lastActive()
{
    static QPointer<MacMainView> window;
    return window;
}

QIcon themeIcon(const char* name)
{
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) QIcon::setThemeName(QStringLiteral("Adwaita"));
    return QIcon::fromTheme(QString::fromLatin1(name));
}

// The grid's size classes, smallest first: cell width bounds, height, gap and glyph size.
EntityGridDelegate::Metrics gridMetrics(int rawValue)
{
    switch (rawValue) {
    case -2: return {64, 80, 96, 8, 32};
    case -1: return {80, 96, 112, 10, 40};
    case 1: return {112, 128, 154, 14, 64};
    case 2: return {128, 144, 180, 16, 80};
    default: return {96, 112, 128, 12, 48};
    }
}
} // namespace

MacMainView::Layout& MacMainView::nextLayout()
{
    static Layout layout;
    return layout;
}

MacMainView::MacMainView(BrowserEnvironment environment, QWidget* parent)
    : QMainWindow(parent)
    , m_environment(environment)
    , m_navigation(new MacNavigationVC(*environment.model, [this] { return isKeyWindow(); }, this))
    , m_sidebar(new MacSidebar(*environment.model, *m_navigation, this))
    , m_detail(new MacDetailView(environment, *m_navigation, this))
    , m_inspector(new QWidget(this))
    , m_splitter(new QSplitter(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(640, 400);
    setUnifiedTitleAndToolBarOnMac(true);

    // The inspector column's content comes with the inspector; until then its wrapper shows the selection's name.
    m_inspector->setObjectName(QStringLiteral("inspector"));
    m_inspector->setAccessibleName(ostrel::localized(QStringLiteral("inspector")));
    m_inspector->setMinimumWidth(inspectorMinimumWidth);
    m_inspector->setMaximumWidth(inspectorMaximumWidth);
    m_inspector->setFocusPolicy(Qt::TabFocus);
    auto* inspectorLayout = new QVBoxLayout(m_inspector);
    auto* inspectorLabel = new QLabel(m_inspector);
    inspectorLabel->setObjectName(QStringLiteral("inspectorPlaceholder"));
    inspectorLabel->setAlignment(Qt::AlignCenter);
    inspectorLabel->setWordWrap(true);
    inspectorLabel->setEnabled(false);
    inspectorLayout->addWidget(inspectorLabel);
    auto updateInspector = [this, inspectorLabel] {
        const auto& item = m_navigation->itemSelected();
        inspectorLabel->setText(item ? item->name().value_or(QString()) : ostrel::localized(QStringLiteral("no_selection")));
    };
    connect(m_navigation, &MacNavigationVC::itemSelectedChanged, this, updateInspector);
    updateInspector();

    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_detail);
    m_splitter->addWidget(m_inspector);
    m_splitter->setCollapsible(1, false);
    m_splitter->setCollapsible(2, false);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setStretchFactor(2, 0);
    setCentralWidget(m_splitter);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (m_inspector->isVisible()) m_inspectorWidth = m_inspector->width();
    });

    buildToolbar();
    resize(1000, 620);

    const Layout start = nextLayout();
    m_detail->setDisplayMode(start.displayMode);
    m_inspectorWidth = qBound(inspectorMinimumWidth, start.inspectorWidth, inspectorMaximumWidth);
    m_splitter->setSizes({240, 1000 - 240 - m_inspectorWidth, m_inspectorWidth});
    setShowsInspector(start.showsInspector);
    setGridItemSizeRawValue(0);

    // Tab order: sidebar, results, inspector, search field.
    auto* grid = m_detail->findChild<QWidget*>(QStringLiteral("entityGrid"));
    auto* table = m_detail->findChild<QWidget*>(QStringLiteral("entityTable"));
    setTabOrder(m_sidebar, grid);
    setTabOrder(grid, table);
    setTabOrder(table, m_inspector);
    setTabOrder(m_inspector, m_searchField);

    connect(m_navigation, &MacNavigationVC::selectedGroupChanged, this, &MacMainView::updateTitle);
    connect(m_navigation, &MacNavigationVC::searchInteractionRequested, this, &MacMainView::beginSearchInteraction);
    connect(m_detail, &MacDetailView::resultsChanged, this, [this] {
        m_sidebar->setSearchCount(m_navigation->selectedGroup() == EntityGroup::search ? m_detail->resultCount() : 0);
    });
    m_sidebar->setSearchCount(m_navigation->selectedGroup() == EntityGroup::search ? m_detail->resultCount() : 0);
    updateTitle();
}

MacMainView::~MacMainView() = default;

void MacMainView::buildToolbar()
{
    auto* toolbar = addToolBar(ostrel::localized(QStringLiteral("toolbar")));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(18, 18));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);

    auto* modes = new QActionGroup(this);
    m_gridAction = toolbar->addAction(themeIcon("view-grid-symbolic"), ostrel::localized(QStringLiteral("display_mode_grid")));
    m_tableAction = toolbar->addAction(themeIcon("view-list-symbolic"), ostrel::localized(QStringLiteral("display_mode_table")));
    for (QAction* action : {m_gridAction, m_tableAction}) {
        action->setCheckable(true);
        modes->addAction(action);
        if (auto* button = toolbar->widgetForAction(action)) button->setAccessibleName(action->text());
    }
    m_gridAction->setObjectName(QStringLiteral("displayModeGrid"));
    m_tableAction->setObjectName(QStringLiteral("displayModeTable"));
    m_gridAction->setChecked(true);
    connect(m_gridAction, &QAction::triggered, this, [this] { m_detail->setDisplayMode(MacDetailView::DisplayMode::grid); });
    connect(m_tableAction, &QAction::triggered, this, [this] { m_detail->setDisplayMode(MacDetailView::DisplayMode::table); });
    auto syncMode = [this] {
        const bool grid = m_detail->displayMode() == MacDetailView::DisplayMode::grid;
        m_gridAction->setChecked(grid);
        m_tableAction->setChecked(!grid);
        if (m_sizeSlider) m_sizeSlider->setEnabled(grid);
    };
    connect(m_detail, &MacDetailView::displayModeChanged, this, syncMode);

    toolbar->addSeparator();
    QAction* smaller = toolbar->addAction(themeIcon("zoom-out-symbolic"), ostrel::localized(QStringLiteral("grid_smaller")));
    smaller->setObjectName(QStringLiteral("gridSmaller"));
    m_sizeSlider = new QSlider(Qt::Horizontal, toolbar);
    m_sizeSlider->setObjectName(QStringLiteral("gridSizeSlider"));
    m_sizeSlider->setAccessibleName(ostrel::localized(QStringLiteral("grid_size")));
    m_sizeSlider->setRange(-2, 2);
    m_sizeSlider->setPageStep(1);
    m_sizeSlider->setTickPosition(QSlider::NoTicks);
    m_sizeSlider->setFixedWidth(96);
    toolbar->addWidget(m_sizeSlider);
    QAction* larger = toolbar->addAction(themeIcon("zoom-in-symbolic"), ostrel::localized(QStringLiteral("grid_larger")));
    larger->setObjectName(QStringLiteral("gridLarger"));
    for (QAction* action : {smaller, larger})
        if (auto* button = toolbar->widgetForAction(action)) button->setAccessibleName(action->text());
    connect(smaller, &QAction::triggered, this, [this] { setGridItemSizeRawValue(m_gridItemSize - 1); });
    connect(larger, &QAction::triggered, this, [this] { setGridItemSizeRawValue(m_gridItemSize + 1); });
    connect(m_sizeSlider, &QSlider::valueChanged, this, [this](int value) { setGridItemSizeRawValue(value); });

    auto* spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);

    m_searchField = new QLineEdit(toolbar);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setFixedWidth(240);
    m_searchField->addAction(themeIcon("edit-find-symbolic"), QLineEdit::LeadingPosition);
    m_searchField->installEventFilter(this);
    toolbar->addWidget(m_searchField);
    connect(m_searchField, &QLineEdit::textEdited, m_navigation, &MacNavigationVC::setSearchFieldValue);
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The clear button and programmatic changes reach the navigation state too.
        if (text != m_navigation->searchFieldValue()) m_navigation->setSearchFieldValue(text);
    });
    connect(m_navigation, &MacNavigationVC::searchFieldValueChanged, this, [this] {
        if (m_searchField->text() != m_navigation->searchFieldValue()) m_searchField->setText(m_navigation->searchFieldValue());
    });

    m_inspectorAction = toolbar->addAction(themeIcon("sidebar-show-right-symbolic"), ostrel::localized(QStringLiteral("toggle_inspector")));
    m_inspectorAction->setObjectName(QStringLiteral("inspectorToggle"));
    m_inspectorAction->setCheckable(true);
    if (auto* button = toolbar->widgetForAction(m_inspectorAction)) button->setAccessibleName(m_inspectorAction->text());
    connect(m_inspectorAction, &QAction::toggled, this, &MacMainView::setShowsInspector);
    syncMode();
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
    return {m_detail->displayMode(), m_inspector->isVisibleTo(this), m_inspectorWidth};
}

void MacMainView::setShowsInspector(bool shows)
{
    if (m_inspectorAction && m_inspectorAction->isChecked() != shows) m_inspectorAction->setChecked(shows);
    if (m_inspector->isVisibleTo(this) == shows && isVisible()) return;
    if (!shows && m_inspector->isVisible()) m_inspectorWidth = m_inspector->width();
    m_inspector->setVisible(shows);
    if (shows) {
        QList<int> sizes = m_splitter->sizes();
        const int total = sizes[0] + sizes[1] + sizes[2];
        sizes[2] = m_inspectorWidth;
        sizes[1] = qMax(200, total - sizes[0] - sizes[2]);
        m_splitter->setSizes(sizes);
    }
}

void MacMainView::toggleSidebar()
{
    m_sidebar->setVisible(!m_sidebar->isVisible());
}

void MacMainView::setGridItemSizeRawValue(int rawValue)
{
    m_gridItemSize = qBound(-2, rawValue, 2);
    if (m_sizeSlider && m_sizeSlider->value() != m_gridItemSize) m_sizeSlider->setValue(m_gridItemSize);
    m_detail->setGridMetrics(gridMetrics(m_gridItemSize));
}

bool MacMainView::isKeyWindow() const
{
    if (QWidget* active = QApplication::activeWindow()) return active == this;
    return lastActive() == this;
}

MacMainView* MacMainView::keyWindow()
{
    if (auto* active = qobject_cast<MacMainView*>(QApplication::activeWindow())) return active;
    return lastActive();
}

void MacMainView::beginSearchInteraction()
{
    m_searchField->setFocus(Qt::ShortcutFocusReason);
    m_searchField->selectAll();
}

void MacMainView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) lastActive() = this;
    QMainWindow::changeEvent(event);
}

void MacMainView::closeEvent(QCloseEvent* event)
{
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
        if (key->key() == Qt::Key_Escape && !m_searchField->text().isEmpty()) {
            m_searchField->clear();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace glyphary
