#pragma once
// The rows a fetch found, in order. With a batch size the object identifiers are
// found at once and the rows are read a page at a time: on first access to a
// row, or in order through canFetchMore()/fetchMore() (as a list model pages).
// Copies share their pages. Use on the thread of the context that fetched.
#include "Platform/Store/StoreRow.h"

#include <QList>
#include <memory>
#include <vector>

namespace platform {

class StoreConnection;

class FetchedResults {
public:
    FetchedResults();
    // Fully read rows.
    FetchedResults(std::shared_ptr<const QStringList> attributes, QList<StoreRow> rows);
    // Paged rows: identifiers now, rows on demand.
    FetchedResults(std::shared_ptr<StoreConnection> connection, QString entity, std::shared_ptr<const QStringList> attributes,
                   std::vector<qint64> objectIDs, int batchSize);

    // The leading rows, then the others' rows that are not among them, at most limit rows
    // (0 = all); both from one fetch's context, alike in paging.
    static FetchedResults joined(const FetchedResults& leading, const FetchedResults& others, int limit);

    int count() const;
    bool isEmpty() const { return count() == 0; }
    // The row at index (its page read when needed); an invalid row out of range or when the read fails.
    StoreRow at(int index) const;
    StoreRow operator[](int index) const { return at(index); }
    QList<StoreRow> rows() const;
    std::vector<qint64> objectIDs() const;

    // Rows available from the start without a further read.
    int fetchedCount() const;
    bool canFetchMore() const;
    // Reads the next page; returns how many rows became available.
    int fetchMore();

    int batchSize() const;

private:
    struct State;
    bool loadPage(int page) const;
    std::shared_ptr<State> d;
};

} // namespace platform
