#pragma once
// The catalogue fetch behind a main window's results: the selected group's
// clause, the search term, the order and the limits. Every value reaches SQL as
// a bound parameter.
#include "Glyphary/Core/EntityGroup.h"
#include "Platform/Store/FetchRequest.h"

#include <QString>
#include <QStringList>

namespace platform {
class ManagedObjectContext;
}

namespace glyphary {

class MacDetailFetch {
public:
    enum class Order { codePoints, name };

    static constexpr int batchSize = 16;
    // The most rows a search with a term shows.
    static int fetchLimit(bool intelArchitecture) { return intelArchitecture ? 64 : 128; }

    EntityGroup group = EntityGroup::basicLatin;
    // The normalised search term; empty for none.
    QString term;
    // With a term, the one character (or emoji sequence) whose entity comes first; empty for none.
    QString character;
    QStringList favoriteItems;
    QStringList frequentlyUsedItems;
    bool intelArchitecture = false;
    // Code-point order is the catalogue's row order; the table's header can ask for names or the reverse.
    Order order = Order::codePoints;
    bool ascending = true;

    // The group's clause with the term. For favourites and frequently used, a block row
    // and an emoji row with the same code points give one row, the searchable one; the
    // context answers which listed identities have one.
    platform::Predicate predicate(const platform::ManagedObjectContext& context) const;
    platform::FetchRequest request(const platform::ManagedObjectContext& context) const;

    // The listed identities that no catalogue row has (a favourite imported from a
    // file or kept by a later catalogue), in list order.
    static QStringList withoutCatalogueRow(const QStringList& identities, const platform::ManagedObjectContext& context);

    // excludedFromSearch is false or nil.
    static platform::Predicate searchable();
};

} // namespace glyphary
