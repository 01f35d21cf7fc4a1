#include "Glyphary/Browser/MacDetailFetch.h"

#include "Glyphary/Core/EntityItem.h"
#include "Platform/Store/ManagedObjectContext.h"
#include "Platform/StringCoding.h"

#include <QSet>

namespace glyphary {

using platform::Predicate;

Predicate MacDetailFetch::searchable()
{
    return Predicate::equal(QStringLiteral("excludedFromSearch"), false) || Predicate::isNil(QStringLiteral("excludedFromSearch"));
}

namespace {

QVariantList variants(const QStringList& texts)
{
    QVariantList list;
    list.reserve(texts.size());
    for (const QString& text : texts) list << text;
    return list;
}

const QString identityAttribute = QStringLiteral("joinedUnicodes");

// The listed identities that no row of the list matching rowPredicate has, in list order.
QStringList identitiesWithoutRow(const QStringList& identities, const Predicate& rowPredicate, const platform::ManagedObjectContext& context)
{
    platform::FetchRequest rows(EntityItem::entityName);
    rows.predicate = rowPredicate;
    rows.propertiesToFetch = {identityAttribute};
    QSet<QString> held;
    for (const platform::StoreRow& row : context.fetch(rows).rows())
        if (const auto joined = row.string(identityAttribute)) held.insert(*joined);
    QStringList without;
    for (const QString& identity : identities)
        if (!held.contains(identity)) without << identity;
    return without;
}

// joinedUnicodes IN the list, one row per identity: the searchable row where there is one.
Predicate oneRowPerIdentity(const QStringList& identities, const platform::ManagedObjectContext& context)
{
    const Predicate listed = Predicate::in(identityAttribute, variants(identities));
    const QStringList withoutSearchableRow = identitiesWithoutRow(identities, listed && MacDetailFetch::searchable(), context);
    return listed && (MacDetailFetch::searchable() || Predicate::in(identityAttribute, variants(withoutSearchableRow)));
}

} // namespace

QStringList MacDetailFetch::withoutCatalogueRow(const QStringList& identities, const platform::ManagedObjectContext& context)
{
    return identitiesWithoutRow(identities, Predicate::in(identityAttribute, variants(identities)), context);
}

Predicate MacDetailFetch::predicate(const platform::ManagedObjectContext& context) const
{
    Predicate clause;
    switch (group) {
    case EntityGroup::search:
        // Without a term the search group shows nothing: no row has the group -4.
        clause = term.isEmpty() ? Predicate::equal(QStringLiteral("groupRawValue"), rawValue(EntityGroup::search)) && searchable() : searchable();
        break;
    case EntityGroup::favorites: clause = oneRowPerIdentity(favoriteItems, context); break;
    case EntityGroup::frequentlyUsed: clause = oneRowPerIdentity(frequentlyUsedItems, context); break;
    case EntityGroup::all: clause = Predicate::alwaysTrue(); break;
    default: clause = Predicate::equal(QStringLiteral("groupRawValue"), rawValue(group)); break;
    }
    if (term.isEmpty()) return clause;
    return clause && Predicate::contains(QStringLiteral("searchString"), term);
}

platform::FetchRequest MacDetailFetch::request(const platform::ManagedObjectContext& context) const
{
    platform::FetchRequest request(EntityItem::entityName);
    request.predicate = predicate(context);
    request.fetchBatchSize = batchSize;
    request.fetchLimit = term.isEmpty() ? 0 : fetchLimit(intelArchitecture);
    if (!term.isEmpty() && !character.isEmpty()) {
        // joinedUnicodes names the scalars one to one and has an index: the leading row costs a lookup.
        request.leadingPredicate = Predicate::equal(QStringLiteral("joinedUnicodes"), platform::joinedUnicodes(character));
    }
    // The catalogue keeps its rows in code-point order: without a sort key the store returns them so,
    // and a short term can still skip the runs of rows that cannot hold it.
    using Comparison = platform::SortDescriptor::Comparison;
    if (order == Order::name) request.sortDescriptors << platform::SortDescriptor{QStringLiteral("name"), ascending, Comparison::caseInsensitive};
    else if (!ascending) request.sortDescriptors << platform::SortDescriptor{QStringLiteral("joinedUnicodes"), false, Comparison::codePoints};
    return request;
}

} // namespace glyphary
