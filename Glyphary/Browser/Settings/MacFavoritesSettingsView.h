#pragma once
// The favourites pane: the number of favourites the Favorites group shows, those the
// catalogue does not hold (kept, exported, and removable here), export to a JSON file
// in the documents folder and import from one, merged behind the current favourites.
// A finished export or import is told in the pane; a file that cannot be written or
// read changes nothing and is reported in an alert with the reason.
#include "Glyphary/Browser/Settings/FavoritesFile.h"
#include "Glyphary/Browser/Settings/SettingsEnvironment.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace glyphary {

class MacFavoritesSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit MacFavoritesSettingsView(SettingsEnvironment environment, QWidget* parent = nullptr);

    // The clock behind the default file name.
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

    void exportFavorites();
    void importFavorites();
    // The alert's informative text for a problem with a file.
    static QString problemText(const FavoritesFile::ReadResult& result);

    QLabel* countLabel() const { return m_count; }
    QLabel* messageLabel() const { return m_message; }

private:
    void addCounts(QVBoxLayout* layout);
    QLayout* buildExportImportButtons();
    void showCount();
    void showMessage(const QString& text);
    void removeUnknownFavorites();
    SettingsDialogs& dialogs() const;

    SettingsEnvironment m_environment;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTimeUtc(); };
    QLabel* m_count;
    QLabel* m_unknownCount;
    QPushButton* m_removeUnknown;
    QLabel* m_message;
    QStringList m_unknown;
};

} // namespace glyphary
