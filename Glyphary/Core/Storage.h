#pragma once
// The catalogue store: keeps a copy of the bundle's catalogue (Storage.sqlite with
// its -wal and -shm) in the app-group container shared with the widgets, replaces
// that copy when the bundle's catalogue is newer than the one last copied or the
// copy is damaged (its size, its tables, SQLite refuses it, or a folder stands in its
// place), and opens it. Each copy's pages are checked by SQLite (quick_check) when it is
// made and once per catalogue the bundle carries (the checked catalogue is recorded), so
// garbage pages of the right size are found too. A copy that cannot be read for the
// moment (an I/O error) is kept: only damage replaces it.
// Everything happens in the constructor, before the first window shows.
#include "Platform/Bundle.h"
#include "Platform/Store/PersistentContainer.h"
#include "Platform/Setting.h"
#include "Platform/Store/StoreConnection.h"
#include "Platform/UserDefaults.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace glyphary {

class Storage {
public:
    // Where the store's inputs come from; tests hand in their own.
    struct Environment {
        std::function<std::optional<QString>()> appGroupURL;
        const platform::Bundle* bundle = nullptr;
        platform::UserDefaults* defaults = nullptr;
        // Ends the process; the default aborts. When it returns, the store stays empty.
        std::function<void(const QString& message, const char* file, int line)> fatalError;
        // Opens the container's copy for its checks (StoreConnection::open read-only by default).
        std::function<std::shared_ptr<platform::StoreConnection>(const QString& path, QString* error, int* resultCode)> openCopy;
    };
    static Environment defaultEnvironment();

    static inline const QString containerName = QStringLiteral("Storage");
    // When the bundled catalogue was last copied, written at once after a complete copy.
    static const platform::SettingDeclaration<std::optional<QDateTime>> copyDateSetting;
    // The bundle's catalogue whose copy passed SQLite's page check last (see catalogueVersion).
    static const platform::SettingDeclaration<std::optional<QString>> checkedCatalogueSetting;
    // The catalogue's reference date, fixed in the code: raised whenever a build
    // ships a catalogue that must replace the copies made by earlier builds.
    static QDateTime referenceDate();

    Storage();
    explicit Storage(Environment environment);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    platform::PersistentContainer& container() { return *m_container; }
    platform::ManagedObjectContext& viewContext() { return m_container->viewContext(); }
    platform::ManagedObjectContext& backgroundContext() { return *m_backgroundContext; }

    std::optional<QString> appGroupURL() const { return m_appGroupURL; }

    // What a look at the container's copy found: damage replaces the copy; a copy that
    // cannot be read for the moment (an I/O error, a lock) is kept as it is.
    struct CopyCheck {
        QString damage;
        QString unreadable;
    };

    // What names the bundle's catalogue: the reference date with the file's size and time.
    QString catalogueVersion() const;

private:
    void removeSQLFilesFromAppGroupContainer();
    void copySQLFilesFromBundle(const QDateTime& referenceDate);
    QString bundleCataloguePath() const;
    // The copy's damage, or why it cannot be read now: its size and schema, then every
    // page, that once per catalogue unless pagesAlways (a copy just made).
    CopyCheck inspectCopy(const QString& copy, bool pagesAlways = false);

    Environment m_environment;
    std::optional<QString> m_appGroupURL;
    std::unique_ptr<platform::PersistentContainer> m_container;
    std::shared_ptr<platform::ManagedObjectContext> m_backgroundContext;
};

} // namespace glyphary
