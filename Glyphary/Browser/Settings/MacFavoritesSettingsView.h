#pragma once
// The favourites pane: the number of favourites, export to a JSON file in the
// documents folder and import from one, merged behind the current favourites.
// A file that cannot be written or read changes nothing and is reported in an alert.
#include "Glyphary/Browser/Settings/FavoritesFile.h"
#include "Glyphary/Browser/Settings/SettingsEnvironment.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

class QLabel;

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

private:
    void showCount();
    SettingsDialogs& dialogs() const;

    SettingsEnvironment m_environment;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTimeUtc(); };
    QLabel* m_count;
};

} // namespace glyphary
