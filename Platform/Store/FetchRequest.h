#pragma once
// What to fetch: an entity, an optional predicate, the order, the page size
// (fetchBatchSize, 0 = everything at once) and the most rows to return
// (fetchLimit, 0 = no limit). The rows that also match leadingPredicate come
// before all others (each part in the request's order), within the limit.
#include "Platform/Store/Predicate.h"
#include "Platform/Store/SortDescriptor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

class FetchRequest {
public:
    explicit FetchRequest(QString entityName = {});

    QString entityName;
    std::optional<Predicate> predicate;
    // Rows of the predicate that match it lead the results, however late the order puts them.
    std::optional<Predicate> leadingPredicate;
    QList<SortDescriptor> sortDescriptors;
    int fetchBatchSize = 0;
    int fetchLimit = 0;
    // Attributes to read for each row; empty means every attribute of the entity.
    QStringList propertiesToFetch;
};

} // namespace platform
