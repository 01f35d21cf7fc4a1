#pragma once
// A main browser window: the sidebar, the detail column with its toolbar
// (display mode, grid size, inspector toggle, search field) and the inspector
// column. Each window has its own navigation state; display mode, inspector
// visibility and width are the window's own, and the last closed window's
// values start the next one.
#include "Glyphary/Core/BrowserEnvironment.h"
#include "Glyphary/Browser/MacDetailView.h"

#include <QMainWindow>
#include <QPointer>

class QLineEdit;
class QSlider;
class QSplitter;
class QToolBar;
class QToolButton;
class QAction;

namespace ostrel {
class MacGridItemSizeVC;
class MacInspectorWrapper;
}

namespace glyphary {

class MacInspectorView;
class MacNavigationVC;
class MacSidebar;

class MacMainView : public QMainWindow {
    Q_OBJECT
public:
    struct Layout {
        MacDetailView::DisplayMode displayMode = MacDetailView::DisplayMode::grid;
        bool showsInspector = true;
        int inspectorWidth = 242;
    };
    // What the next window starts with: the values of the last window closed.
    static Layout& nextLayout();

    explicit MacMainView(BrowserEnvironment environment, QWidget* parent = nullptr);
    ~MacMainView() override;

    MacNavigationVC& navigation() { return *m_navigation; }
    MacDetailView& detail() { return *m_detail; }
    MacSidebar& sidebar() { return *m_sidebar; }
    QLineEdit& searchField() { return *m_searchField; }
    QWidget& inspector();
    ostrel::MacGridItemSizeVC& gridItemSize() { return *m_gridItemSizeVC; }
    Layout layout() const;

    // The window the keyboard works in: the active one, else the last one that was.
    bool isKeyWindow() const;
    static MacMainView* keyWindow();
    // Focuses the search field and selects its text.
    void beginSearchInteraction();

    void setShowsInspector(bool shows);
    void setGridItemSizeRawValue(int rawValue);

public slots:
    // View > Show or Hide Sidebar.
    void toggleSidebar();
    // The View menu's display mode and grid size items.
    void showAsGrid();
    void showAsTable();
    void makeItemsLarger();
    void makeItemsSmaller();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MacInspectorView* buildInspector(BrowserEnvironment environment);
    void buildInspectorColumn(MacInspectorView* inspectorContent, int rememberedWidth);
    void buildCentralRow();
    QList<QWidget*> tabStops() const;
    void connectNavigation();
    void buildToolbar();
    void addDisplayModeActions(QToolBar& toolbar);
    void syncDisplayMode();
    void addGridSizeControls(QToolBar& toolbar);
    void addSearchField(QToolBar& toolbar);
    void addInspectorToggle(QToolBar& toolbar);
    void updateTitle();

    BrowserEnvironment m_environment;
    MacNavigationVC* m_navigation;
    MacSidebar* m_sidebar;
    MacDetailView* m_detail;
    ostrel::MacInspectorWrapper* m_inspector;
    QWidget* m_inspectorContent = nullptr;
    QSplitter* m_splitter;
    ostrel::MacGridItemSizeVC* m_gridItemSizeVC;
    QLineEdit* m_searchField = nullptr;
    QAction* m_gridAction = nullptr;
    QAction* m_tableAction = nullptr;
    QAction* m_inspectorAction = nullptr;
    QSlider* m_sizeSlider = nullptr;
    int m_inspectorWidth = 242;
};

} // namespace glyphary
