/*
 * Turns a FetchRequest into SQL, runs it on the context's connection and wraps the outcome in
 * FetchedResults. fetch() splits off the leading rows when asked; fetchInOrder() and count() both
 * get their statement from compile(). The connection is copied out under its own mutex as a shared
 * pointer, so a running fetch keeps the one it began with when setConnection() swaps it. Blocks on
 * the private queue and in performAndWait() take turns through m_workMutex, which fetch() and
 * count() don't take themselves.
 */
#include "Platform/Store/ManagedObjectContext.h"

#include "Platform/Log.h"
#include "Platform/Store/PredicateCompiler.h"
#include "Platform/Store/SearchSideTables.h"
#include "Platform/Store/StoreConnection.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSet>
#include <QThreadPool>
#include <algorithm>

namespace platform {
namespace {
const Logger& log()
{
    static const Logger logger(subsystem::platformLayer, "Store");
    return logger;
}
} // namespace

// One statement ready to run: parameters holds a value for each mark in sql, in the same order,
// and connection is the one whose entity the names were checked against.
struct ManagedObjectContext::Compiled {
    std::shared_ptr<StoreConnection> connection;
    std::shared_ptr<const QStringList> attributes;
    QString sql;
    QList<QVariant> parameters;
};

ManagedObjectContext::ManagedObjectContext(ConcurrencyType type, std::shared_ptr<StoreConnection> connection)
    : m_type(type), m_connection(std::move(connection))
{
    if (m_type == ConcurrencyType::privateQueue) {
        m_queue = std::make_unique<QThreadPool>();
        // A single thread makes the queue serial.
        m_queue->setMaxThreadCount(1);
    }
}

ManagedObjectContext::~ManagedObjectContext()
{
    // Queued blocks use this object's mutex, so they must end before it goes. A block on the queue
    // must not destroy the context, or it would wait for itself.
    if (m_queue) m_queue->waitForDone();
}

void ManagedObjectContext::setConnection(std::shared_ptr<StoreConnection> connection)
{
    // Guards the pointer only; the old connection lives on while a fetch or a paged result holds
    // it.
    QMutexLocker lock(&m_connectionMutex);
    m_connection = std::move(connection);
}

std::shared_ptr<StoreConnection> ManagedObjectContext::connection() const
{
    QMutexLocker lock(&m_connectionMutex);
    return m_connection;
}

bool ManagedObjectContext::hasStore() const { return connection() != nullptr; }

const EntityDescription* ManagedObjectContext::entity(const QString& name) const
{
    const auto c = connection();
    return c ? c->entity(name) : nullptr;
}

// Names can't be bound as parameters, so the requested and sort attributes are checked against the
// entity and quoted into the text, while values go to parameters. The error pointer must not be
// null here.
bool ManagedObjectContext::compile(const FetchRequest& request, bool idsOnly, Compiled& compiled, QString* error) const
{
    compiled.connection = connection();
    if (!compiled.connection) {
        *error = QStringLiteral("The context has no loaded store.");
        return false;
    }
    const EntityDescription* entity = compiled.connection->entity(request.entityName);
    if (!entity) {
        *error = QStringLiteral("The store has no entity \"%1\".").arg(request.entityName);
        return false;
    }
    QStringList attributes = request.propertiesToFetch.isEmpty() ? entity->attributes : request.propertiesToFetch;
    for (const QString& attribute : attributes) {
        if (!entity->hasAttribute(attribute)) {
            *error = QStringLiteral("The entity \"%1\" has no attribute \"%2\".").arg(entity->name, attribute);
            return false;
        }
    }
    // Kept even when only identifiers are read, because paged results read these columns later.
    compiled.attributes = std::make_shared<const QStringList>(attributes);

    QStringList columns{QStringLiteral("rowid")};
    if (!idsOnly)
        for (const QString& attribute : attributes) columns << quotedIdentifier(attribute);

    // A substring test that reads only identifiers scans the narrow copy when it holds everything the
    // fetch tests and sorts by; other tests keep the table, whose indexes answer them.
    QString source = quotedIdentifier(entity->name);
    // The identifiers found are later looked up in the entity's own table, so the narrow copy has
    // to share its rowids.
    if (idsOnly && !entity->columnsTable.isEmpty() && request.predicate && PredicateCompiler::testsSubstrings(*request.predicate)) {
        QSet<QString> used = request.predicate ? PredicateCompiler::referencedAttributes(*request.predicate) : QSet<QString>();
        for (const SortDescriptor& sort : request.sortDescriptors) used.insert(sort.key);
        // One attribute outside the copy, even one used only for sorting, keeps the whole query on
        // the table.
        if (std::all_of(used.cbegin(), used.cend(), [&](const QString& a) { return entity->columnsTableAttributes.contains(a); }))
            source = quotedIdentifier(entity->columnsTable);
    }
    // A short substring test first picks the runs of rows whose joined values hold the term; the
    // runs are disjoint and in rowid order, so (firstRowid, rowid) is the order of rowid alone.
    const PredicateCompiler compiler(*entity);
    // Tried only when no sort is asked for, as rowid order is then all the result needs.
    const auto chunk = request.predicate && request.sortDescriptors.isEmpty() ? compiler.chunkFilter(*request.predicate) : std::nullopt;
    QString sql;
    if (chunk) {
        // The chunk test only narrows the search: a run of rowids 101 to 200 that holds the term
        // leaves at most 100 rows, and the predicate added after AND still decides on each.
        sql = QStringLiteral("SELECT %1 FROM %2 JOIN %3 ON rowid BETWEEN %4 AND %5 WHERE store_contains(%6, ?) AND ")
                  .arg(columns.join(QLatin1Char(',')), quotedIdentifier(SearchSideTables::chunkTableName(entity->name, chunk->attribute)), source,
                       quotedIdentifier(SearchSideTables::firstRowid), quotedIdentifier(SearchSideTables::lastRowid),
                       quotedIdentifier(SearchSideTables::joinedValues));
        // Its mark stands first in the text, so it must be added before the predicate's values and
        // the limit.
        compiled.parameters << QVariant(chunk->term);
    } else {
        sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1Char(',')), source);
        if (request.predicate) sql += QStringLiteral(" WHERE ");
    }
    if (request.predicate && !compiler.compile(*request.predicate, sql, compiled.parameters, error)) return false;
    QStringList order;
    for (const SortDescriptor& sort : request.sortDescriptors) {
        if (!entity->hasAttribute(sort.key)) {
            *error = QStringLiteral("The entity \"%1\" has no attribute \"%2\" to sort by.").arg(entity->name, sort.key);
            return false;
        }
        QString collation;
        switch (sort.comparison) {
        case SortDescriptor::Comparison::binary: break;
        case SortDescriptor::Comparison::codePoints: collation = QStringLiteral(" COLLATE store_code_points"); break;
        case SortDescriptor::Comparison::caseInsensitive: collation = QStringLiteral(" COLLATE NOCASE"); break;
        }
        order << quotedIdentifier(sort.key) + collation + (sort.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    }
    if (chunk) order << quotedIdentifier(SearchSideTables::firstRowid) + QStringLiteral(" ASC");
    // Settles ties, so rows with equal sort keys keep one order between fetches and a limit cuts
    // at the same place.
    order << QStringLiteral("rowid ASC");
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    if (request.fetchLimit > 0) {
        sql += QStringLiteral(" LIMIT ?");
        compiled.parameters << QVariant::fromValue<qint64>(request.fetchLimit);
    }
    compiled.sql = sql;
    return true;
}

FetchedResults ManagedObjectContext::fetch(const FetchRequest& request, QString* error) const
{
    if (!request.leadingPredicate) return fetchInOrder(request, error);
    // The leading rows are few and found on their own; the others keep the request's
    // plan (its indexes, its early stop at the limit), and the leading ones among them are dropped.
    FetchRequest others = request;
    others.leadingPredicate.reset();
    FetchRequest leading = others;
    // A leading row must match the request's own predicate as well: leadingPredicate moves rows
    // forward but never adds any.
    leading.predicate = request.predicate ? *request.leadingPredicate && *request.predicate : *request.leadingPredicate;
    QString message;
    const FetchedResults first = fetchInOrder(leading, &message);
    // Skipped when the first fetch failed; a failure of either gives no rows instead of half a
    // result.
    const FetchedResults rest = message.isEmpty() ? fetchInOrder(others, &message) : FetchedResults();
    if (error) *error = message;
    if (!message.isEmpty()) return {};
    // Both fetches carry the full limit, which is enough: with limit 10 and 2 leading rows that
    // are also among the 10 others, 8 others remain and the joined result still has 10.
    return first.isEmpty() ? rest : FetchedResults::joined(first, rest, request.fetchLimit);
}

FetchedResults ManagedObjectContext::fetchInOrder(const FetchRequest& request, QString* error) const
{
    QString message;
    auto failed = [&] {
        log().error(fmt("%s", message));
        if (error) *error = message;
        return FetchedResults();
    };
    Compiled compiled;
    const bool paged = request.fetchBatchSize > 0;
    if (!compile(request, paged, compiled, &message)) return failed();
    StoreStatement statement(*compiled.connection, compiled.sql);
    if (!statement.isValid() || !statement.bind(compiled.parameters)) {
        message = statement.error();
        return failed();
    }
    if (error) error->clear();
    if (paged) {
        std::vector<qint64> ids;
        while (statement.step()) ids.push_back(statement.columnInteger(0));
        // step() also ends the loop when it fails, so only the error text tells a complete list
        // from a broken one.
        if (!statement.error().isEmpty()) {
            message = statement.error();
            return failed();
        }
        // Hands over the connection used here, so the pages are read from the same store whatever
        // the context is given later.
        return FetchedResults(compiled.connection, request.entityName, compiled.attributes, std::move(ids), request.fetchBatchSize);
    }
    QList<StoreRow> rows;
    const int width = statement.columnCount();
    while (statement.step()) {
        QList<QVariant> values;
        values.reserve(width - 1);
        for (int c = 1; c < width; ++c) values << statement.column(c);
        rows << StoreRow(statement.columnInteger(0), compiled.attributes, std::move(values));
    }
    if (!statement.error().isEmpty()) {
        message = statement.error();
        return failed();
    }
    return FetchedResults(compiled.attributes, std::move(rows));
}

// Counts over the compiled statement as a subquery, so the limit holds: 250 matches with a
// fetchLimit of 100 give 100. leadingPredicate plays no part, as it changes only the order.
int ManagedObjectContext::count(const FetchRequest& request, QString* error) const
{
    QString message;
    Compiled compiled;
    // Identifiers are enough for a count, and asking for them alone lets compile() choose the
    // narrow copy.
    if (compile(request, true, compiled, &message)) {
        StoreStatement statement(*compiled.connection, QStringLiteral("SELECT count(*) FROM (") + compiled.sql + QLatin1Char(')'));
        if (statement.isValid() && statement.bind(compiled.parameters) && statement.step()) {
            if (error) error->clear();
            return static_cast<int>(statement.columnInteger(0));
        }
        message = statement.error();
    }
    log().error(fmt("%s", message));
    if (error) *error = message;
    return 0;
}

void ManagedObjectContext::perform(std::function<void()> block)
{
    if (m_type == ConcurrencyType::mainQueue) {
        // Posted to the event loop even from the main thread, so the block doesn't run inside this
        // call; it runs without m_workMutex.
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(block), Qt::QueuedConnection);
        return;
    }
    m_queue->start([this, block = std::move(block)] {
        // The queue already keeps its blocks apart; the lock holds off a performAndWait() from
        // another thread.
        QMutexLocker lock(&m_workMutex);
        block();
    });
}

// Doesn't go through the queue, so it can run ahead of blocks still waiting there. The mutex is
// not recursive: a block holding it must not call performAndWait() on the same context.
void ManagedObjectContext::performAndWait(const std::function<void()>& block)
{
    QMutexLocker lock(&m_workMutex);
    block();
}

} // namespace platform
