#pragma once
// A place to fetch from: one connection to the container's store. The view
// context belongs to the main thread; a background context runs its work on a
// private serial queue. Neither writes. Failures are logged ("Store" category)
// and answered with no rows.
#include "Platform/Store/FetchRequest.h"
#include "Platform/Store/FetchedResults.h"

#include <QMutex>
#include <QString>
#include <functional>
#include <memory>

class QThreadPool;

namespace platform {

class StoreConnection;
struct EntityDescription;

class ManagedObjectContext {
public:
    enum class ConcurrencyType { mainQueue, privateQueue };

    explicit ManagedObjectContext(ConcurrencyType type, std::shared_ptr<StoreConnection> connection = {});
    ~ManagedObjectContext();
    ManagedObjectContext(const ManagedObjectContext&) = delete;
    ManagedObjectContext& operator=(const ManagedObjectContext&) = delete;

    ConcurrencyType concurrencyType() const { return m_type; }
    bool hasStore() const;
    // The entity as the store defines it; nullptr without a store or for an unknown name.
    const EntityDescription* entity(const QString& name) const;

    FetchedResults fetch(const FetchRequest& request, QString* error = nullptr) const;
    // How many rows the request would give (its fetch limit included); 0 on failure.
    int count(const FetchRequest& request, QString* error = nullptr) const;

    // Runs the block on the context's queue: the main thread's event loop, or the private serial queue.
    void perform(std::function<void()> block);
    // Runs the block now on the calling thread, serialised with the context's other work.
    void performAndWait(const std::function<void()>& block);

    bool automaticallyMergesChangesFromParent() const { return m_mergesFromParent; }
    void setAutomaticallyMergesChangesFromParent(bool on) { m_mergesFromParent = on; }

    // Hands the context its store (the container does this when the store loads).
    void setConnection(std::shared_ptr<StoreConnection> connection);

private:
    struct Compiled;
    bool compile(const FetchRequest& request, bool idsOnly, Compiled& compiled, QString* error) const;
    // The fetch without its leading rows.
    FetchedResults fetchInOrder(const FetchRequest& request, QString* error) const;
    std::shared_ptr<StoreConnection> connection() const;

    ConcurrencyType m_type;
    std::shared_ptr<StoreConnection> m_connection;
    mutable QMutex m_connectionMutex;
    QMutex m_workMutex;
    std::unique_ptr<QThreadPool> m_queue;
    bool m_mergesFromParent = false;
};

} // namespace platform
