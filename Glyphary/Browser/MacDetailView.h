#pragma once
// The detail column of a main window: fetches the selected group's entities
// narrowed by the search term and shows them as a grid or a table, or the
// group's empty state. Copying (click on a table button, double-click, Return,
// Ctrl+C, the context menu) writes the clipboard, counts a primary action and
// records the use a moment later; the heart toggles a favourite.
#include "Glyphary/Core/BrowserEnvironment.h"
#include "Glyphary/Browser/EntityGridDelegate.h"
#include "Glyphary/Browser/EntityItemsModel.h"
#include "Glyphary/Browser/MacDetailFetch.h"

#include <QWidget>

class QLabel;
class QStackedWidget;
class QAbstractItemView;

namespace ostrel {
class MacContentBackgroundMaterial;
class MacGridEmptyStateLabel;
}

namespace glyphary {

class EntityGridView;
class EntityTableView;
class MacNavigationVC;

class MacDetailView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(glyphary::MacDetailView::DisplayMode displayMode READ displayMode WRITE setDisplayMode NOTIFY displayModeChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY resultsChanged)
    Q_PROPERTY(QString resultLimitNotice READ resultLimitNotice NOTIFY resultsChanged)
public:
    enum class DisplayMode { grid = 0, table = 1 };
    Q_ENUM(DisplayMode)

    MacDetailView(BrowserEnvironment environment, MacNavigationVC& navigation, QWidget* parent = nullptr);

    DisplayMode displayMode() const { return m_displayMode; }
    void setDisplayMode(DisplayMode mode);
    void setGridMetrics(const EntityGridDelegate::Metrics& metrics);

    int resultCount() const { return m_items.rowCount(); }
    // "First 64 results" while a search shows as many rows as its fetch limit lets it (there may
    // be more); empty otherwise. Shown under the results and given to them as their accessible description.
    QString resultLimitNotice() const { return m_resultLimitNotice; }
    EntityItemsModel& items() { return m_items; }
    // The view that shows the results now (grid or table).
    QAbstractItemView* resultsView() const;
    // Moves the keyboard to the results and selects the first one when nothing is selected.
    void focusResults();

    // Copies the entity's glyph, or the given text of it.
    void copy(const EntityItem& entity, const std::optional<QString>& text = std::nullopt);
    void toggleFavorite(const EntityItem& entity);

public slots:
    // Edit > Copy: the selected entity's glyph.
    void copy();

public:
    // The fetch for the window's current state.
    MacDetailFetch currentFetch() const;

signals:
    void displayModeChanged();
    void resultsChanged();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildPages();
    void connectModelAndNavigation();
    void connectViews();
    void refetch();
    void showCurrentState();
    void selectItemInViews();
    void present3DItemEditor();
    void setEmptyStateTitle(const QString& title);
    void setResultLimitNotice(const QString& notice);

    BrowserEnvironment m_environment;
    MacNavigationVC& m_navigation;
    EntityItemsModel m_items;
    MacDetailFetch::Order m_order = MacDetailFetch::Order::codePoints;
    bool m_ascending = true;
    DisplayMode m_displayMode = DisplayMode::grid;
    QStackedWidget* m_stack;
    EntityGridView* m_grid;
    EntityTableView* m_table;
    ostrel::MacContentBackgroundMaterial* m_emptyState;
    ostrel::MacGridEmptyStateLabel* m_emptyLabel = nullptr;
    QLabel* m_limitNotice;
    QString m_resultLimitNotice;
};

} // namespace glyphary
