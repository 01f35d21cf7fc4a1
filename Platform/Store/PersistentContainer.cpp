/*
 * Opens the described store and gives out contexts to fetch from. loadPersistentStores() hands the
 * connection to the view context and remembers the description in m_loaded; newBackgroundContext()
 * opens a separate connection from that, so a background context made before loading starts
 * without a store.
 */
#include "Platform/Store/PersistentContainer.h"

#include "Platform/Log.h"
#include "Platform/Store/StoreConnection.h"

namespace platform {

PersistentContainer::PersistentContainer(QString name)
    : m_name(std::move(name)), m_viewContext(std::make_unique<ManagedObjectContext>(ManagedObjectContext::ConcurrencyType::mainQueue))
{
}

PersistentContainer::~PersistentContainer() = default;

void PersistentContainer::loadPersistentStores(const std::function<void(const PersistentStoreDescription&, const QString& error)>& handler)
{
    for (int i = 0; i < m_descriptions.size(); ++i) {
        const PersistentStoreDescription& description = m_descriptions.at(i);
        QString error;
        // The first store that opens is kept and later descriptions get this error; after a failed
        // open the next one is still tried.
        if (m_loaded) {
            error = QStringLiteral("The container \"%1\" already has a store.").arg(m_name);
        } else if (auto connection = StoreConnection::open(description.path, description.readOnly, &error)) {
            m_viewContext->setConnection(std::move(connection));
            m_loaded = description;
        }
        if (handler) handler(description, error);
    }
}

std::shared_ptr<ManagedObjectContext> PersistentContainer::newBackgroundContext() const
{
    std::shared_ptr<StoreConnection> connection;
    if (m_loaded) {
        QString error;
        connection = StoreConnection::open(m_loaded->path, m_loaded->readOnly, &error);
        // The caller still gets a context, but one without a store, whose fetches fail.
        if (!connection) {
            static const Logger log(subsystem::platformLayer, "Store");
            log.error(fmt("%s", error));
        }
    }
    return std::make_shared<ManagedObjectContext>(ManagedObjectContext::ConcurrencyType::privateQueue, std::move(connection));
}

} // namespace platform
