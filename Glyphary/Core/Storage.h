#pragma once
// The catalogue store: keeps a copy of the bundle's catalogue (Storage.sqlite with
// its -wal and -shm) in the app-group container shared with the widgets, replaces
// that copy when the bundle's catalogue is newer than the one last copied or the
// copy is damaged (its size, its tables, or SQLite refuses it), and opens it. Everything happens in the constructor, before the first window shows.
#include "Platform/Bundle.h"
#include "Platform/Store/PersistentContainer.h"
#include "Platform/Setting.h"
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
    };
    static Environment defaultEnvironment();

    static inline const QString containerName = QStringLiteral("Storage");
    // When the bundled catalogue was last copied, written at once after a complete copy.
    static const platform::SettingDeclaration<std::optional<QDateTime>> copyDateSetting;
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

private:
    void removeSQLFilesFromAppGroupContainer();
    void copySQLFilesFromBundle(const QDateTime& referenceDate);

    Environment m_environment;
    std::optional<QString> m_appGroupURL;
    std::unique_ptr<platform::PersistentContainer> m_container;
    std::shared_ptr<platform::ManagedObjectContext> m_backgroundContext;
};

} // namespace glyphary
