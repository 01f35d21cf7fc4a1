/*
 * Holds a fetch's result in one of two forms: rows read in full, with batchSize 0, or identifiers
 * known at once with the rows read later in pages. Both at() and fetchMore() read through
 * loadPage(), which fills a page slot and then moves the fetched count forward. The state sits
 * behind a shared pointer, so a page read through one copy, even by a const method, is there for
 * the others too.
 */
#include "Platform/Store/FetchedResults.h"

#include "Platform/Log.h"
#include "Platform/Store/StoreConnection.h"

#include <QHash>
#include <algorithm>
#include <unordered_set>

namespace platform {

struct FetchedResults::State {
    // Paged results keep the connection alive for their later reads; fully read ones have none.
    std::shared_ptr<StoreConnection> connection;
    QString entity;
    std::shared_ptr<const QStringList> attributes;
    std::vector<qint64> ids;
    std::vector<StoreRow> rows;                // fully read results
    std::vector<std::vector<StoreRow>> pages;  // paged results: a page is empty until read
    int batchSize = 0;
    int fetched = 0; // rows loaded contiguously from the start
};

FetchedResults::FetchedResults() : d(std::make_shared<State>()) {}

FetchedResults::FetchedResults(std::shared_ptr<const QStringList> attributes, QList<StoreRow> rows) : d(std::make_shared<State>())
{
    d->attributes = std::move(attributes);
    d->ids.reserve(rows.size());
    for (const StoreRow& row : rows) d->ids.push_back(row.objectID());
    d->rows.assign(rows.begin(), rows.end());
    d->fetched = static_cast<int>(d->rows.size());
}

FetchedResults::FetchedResults(std::shared_ptr<StoreConnection> connection, QString entity, std::shared_ptr<const QStringList> attributes,
                               std::vector<qint64> objectIDs, int batchSize)
    : d(std::make_shared<State>())
{
    d->connection = std::move(connection);
    d->entity = std::move(entity);
    d->attributes = std::move(attributes);
    d->ids = std::move(objectIDs);
    // At least 1, because the size divides below and 0 would mark the results as fully read. 120
    // identifiers in pages of 50 make (120 + 49) / 50 = 3 slots.
    d->batchSize = qMax(1, batchSize);
    // Page slots only: a search finding most of the catalogue allocates no row before it is shown.
    d->pages.resize((d->ids.size() + d->batchSize - 1) / d->batchSize);
}

// The limit applies after the repeats are dropped: leading 7, 3 and others 1, 3, 5, 7 with limit 3
// give 7, 3, 1. The connection, entity and attributes come from others.
FetchedResults FetchedResults::joined(const FetchedResults& leading, const FetchedResults& others, int limit)
{
    const std::unordered_set<qint64> leadingIDs(leading.d->ids.cbegin(), leading.d->ids.cend());
    const auto wanted = [&](std::size_t size) { return limit > 0 ? std::min(size, std::size_t(limit)) : size; };
    if (others.d->batchSize > 0) {
        std::vector<qint64> ids = leading.d->ids;
        for (qint64 id : others.d->ids)
            if (!leadingIDs.count(id)) ids.push_back(id);
        ids.resize(wanted(ids.size()));
        // Starts with empty page slots: pages already read by either side are not carried over.
        return FetchedResults(others.d->connection, others.d->entity, others.d->attributes, std::move(ids), others.d->batchSize);
    }
    QList<StoreRow> rows(leading.d->rows.cbegin(), leading.d->rows.cend());
    for (const StoreRow& row : others.d->rows)
        if (!leadingIDs.count(row.objectID())) rows << row;
    rows.resize(qsizetype(wanted(std::size_t(rows.size()))));
    return FetchedResults(others.d->attributes, std::move(rows));
}

int FetchedResults::count() const { return static_cast<int>(d->ids.size()); }
int FetchedResults::batchSize() const { return d->batchSize; }
std::vector<qint64> FetchedResults::objectIDs() const { return d->ids; }
int FetchedResults::fetchedCount() const { return d->fetched; }
bool FetchedResults::canFetchMore() const { return d->fetched < count(); }

int FetchedResults::fetchMore()
{
    // Fully read results stop here, their fetched count being their size, so the zero batch size
    // never divides below.
    if (!canFetchMore()) return 0;
    const int before = d->fetched;
    loadPage(d->fetched / d->batchSize);
    // 0 after a failed read; more than one page when at() had already read the pages that follow.
    return d->fetched - before;
}

StoreRow FetchedResults::at(int index) const
{
    if (index < 0 || index >= count()) return {};
    if (d->batchSize == 0) return d->rows[index];
    const int page = index / d->batchSize;
    // A page whose read failed stays empty, so the next access tries it again.
    if (d->pages[page].empty() && !loadPage(page)) return {};
    return d->pages[page][index % d->batchSize];
}

QList<StoreRow> FetchedResults::rows() const
{
    QList<StoreRow> all;
    all.reserve(count());
    for (int i = 0; i < count(); ++i) all << at(i);
    return all;
}

bool FetchedResults::loadPage(int page) const
{
    if (!d->connection || d->batchSize <= 0 || page < 0 || page >= static_cast<int>(d->pages.size())) return false;
    if (!d->pages[page].empty()) return true;
    const int first = page * d->batchSize;
    const int end = qMin(count(), first + d->batchSize);

    QStringList columns{QStringLiteral("rowid")};
    for (const QString& attribute : *d->attributes) columns << quotedIdentifier(attribute);
    QStringList marks;
    QList<QVariant> parameters;
    for (int i = first; i < end; ++i) {
        // One mark per identifier, so the batch size decides how many parameters a query binds, a
        // number SQLite limits.
        marks << QStringLiteral("?");
        parameters << QVariant::fromValue<qint64>(d->ids[i]);
    }
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
                            .arg(columns.join(QLatin1Char(',')), quotedIdentifier(d->entity), marks.join(QLatin1Char(',')));
    StoreStatement statement(*d->connection, sql);
    if (!statement.isValid() || !statement.bind(parameters)) {
        static const Logger log(subsystem::platformLayer, "Store");
        log.error(fmt("%s", statement.error()));
        return false;
    }
    QHash<qint64, StoreRow> found;
    const int width = statement.columnCount();
    while (statement.step()) {
        QList<QVariant> values;
        values.reserve(width - 1);
        // Column 0 is the rowid; from column 1 on, the values follow the order of the attributes.
        for (int c = 1; c < width; ++c) values << statement.column(c);
        const qint64 id = statement.columnInteger(0);
        found.insert(id, StoreRow(id, d->attributes, std::move(values)));
    }
    std::vector<StoreRow>& rows = d->pages[page];
    rows.reserve(end - first);
    // Goes by the identifiers, since an IN query promises no order. An identifier without a row
    // gets a default row, which keeps the positions right and the page from looking unread.
    for (int i = first; i < end; ++i) rows.push_back(found.value(d->ids[i]));
    // Passes over each loaded page that touches the start. With 120 rows in pages of 50, reading
    // page 2 first leaves 0, page 0 then gives 50, and page 1 gives 120.
    while (d->fetched < count() && !d->pages[d->fetched / d->batchSize].empty())
        d->fetched = qMin(count(), (d->fetched / d->batchSize + 1) * d->batchSize);
    return true;
}

} // namespace platform
