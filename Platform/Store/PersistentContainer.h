#pragma once
// The store of a program: a name, the description of its one store file, a view
// context for the main thread and background contexts with connections of their own.
#include "Platform/Store/ManagedObjectContext.h"
#include "Platform/Store/PersistentStoreDescription.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class PersistentContainer {
public:
    explicit PersistentContainer(QString name);
    ~PersistentContainer();
    PersistentContainer(const PersistentContainer&) = delete;
    PersistentContainer& operator=(const PersistentContainer&) = delete;

    QString name() const { return m_name; }
    QList<PersistentStoreDescription> persistentStoreDescriptions() const { return m_descriptions; }
    void setPersistentStoreDescriptions(const QList<PersistentStoreDescription>& descriptions) { m_descriptions = descriptions; }

    // Opens the described store (one per container) and calls the handler once per
    // description, with an empty error on success. A missing file is an error; no file is made.
    void loadPersistentStores(const std::function<void(const PersistentStoreDescription&, const QString& error)>& handler);
    bool isLoaded() const { return m_loaded.has_value(); }

    ManagedObjectContext& viewContext() { return *m_viewContext; }
    const ManagedObjectContext& viewContext() const { return *m_viewContext; }
    // A private-queue context on a connection of its own; without a loaded store it finds nothing.
    std::shared_ptr<ManagedObjectContext> newBackgroundContext() const;

private:
    QString m_name;
    QList<PersistentStoreDescription> m_descriptions;
    std::optional<PersistentStoreDescription> m_loaded;
    std::unique_ptr<ManagedObjectContext> m_viewContext;
};

} // namespace platform
