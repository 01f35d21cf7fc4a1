/*
 * Checks the database requests that MacDetailFetch builds from a group, a search term and the
 * user's lists, by running them against a fixture catalogue. fetchOf() prepares the fetch and
 * identities() runs it and reduces the rows to their joinedUnicodes, so tests compare plain lists
 * of code points. The cases cover which rows a group shows, their code-point or name order, the
 * fetch limit and the literal treatment of search text.
 */
#include "BrowserTestSupport.h"

#include "Glyphary/Browser/MacDetailFetch.h"
#include "Glyphary/Core/EntityItem.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using glyphary::EntityGroup;
using glyphary::MacDetailFetch;

namespace {

// Keeps the order in which the rows came back, which is what the ordering tests compare. A row
// without an identity appears as "<nil>" instead of silently shortening the list.
QStringList identities(glyphary::Model& model, const MacDetailFetch& fetch)
{
    QStringList list;
    for (const auto& row : model.storage().viewContext().fetch(fetch.request(model.storage().viewContext())).rows())
        list << row.string("joinedUnicodes").value_or("<nil>");
    return list;
}

// The favourites and frequently used lists are filled in for whichever group is asked for; a
// request for another group has to ignore them.
MacDetailFetch fetchOf(EntityGroup group, const QString& term = {}, bool intel = false)
{
    MacDetailFetch fetch;
    fetch.group = group;
    fetch.term = term;
    fetch.intelArchitecture = intel;
    // The order differs from code-point order and the last entry matches no row. The expected
    // result U+0041, U+1F44D, U+1F600 thus shows both the sorting and the dropping.
    fetch.favoriteItems = {"U+1F600", "U+0041", "U+1F44D", "U+0000FFFF-missing"};
    fetch.frequentlyUsedItems = {"U+0024", "U+1F600"};
    return fetch;
}

} // namespace

TEST(MacDetailFetch, EveryGroupWithAndWithoutATerm)
{
    auto model = browsertest::fixtureModel();
    struct Case {
        const char* label;
        EntityGroup group;
        QString term;
        bool intel;
        int count;
        QStringList first; // the leading identities, in order
    };
    // The counts show the limit at work: it is 64 with intel and 128 without. "tag" has 100
    // matches, so it is cut to 64 in one case and complete in the other, while the 472 rows of the
    // catalogue without a term ignore even the smaller limit.
    const std::vector<Case> cases{
        {"a block without a term: every row of it", EntityGroup::basicLatin, "", false, 128, {"U+0000", "U+0001"}},
        {"a block with a term", EntityGroup::basicLatin, "dollar", false, 1, {"U+0024"}},
        {"search without a term shows nothing", EntityGroup::search, "", false, 0, {}},
        {"search with a term: the searchable rows of every group in code-point order", EntityGroup::search, "grinning", false, 5,
            {"U+1F600", "U+1F603", "U+1F604", "U+1F605", "U+1F606"}},
        {"favourites: one row per identity, unknown ones dropped", EntityGroup::favorites, "", false, 3, {"U+0041", "U+1F44D", "U+1F600"}},
        {"favourites with a term", EntityGroup::favorites, "thumbs", false, 1, {"U+1F44D"}},
        {"frequently used", EntityGroup::frequentlyUsed, "", false, 2, {"U+0024", "U+1F600"}},
        {"all: the whole catalogue, without a limit", EntityGroup::all, "", true, 472, {"U+0000"}},
        {"all with a term is limited (others)", EntityGroup::all, "latin", false, 128, {}},
        {"all with a term is limited (intel)", EntityGroup::all, "latin", true, 64, {}},
        {"search with a term is limited (intel)", EntityGroup::search, "tag", true, 64, {}},
        {"under the limit the term gives every match", EntityGroup::search, "tag", false, 100, {}},
        {"the emoji group", EntityGroup::glypharyEmojis, "", false, 12, {"U+0023 U+FE0F U+20E3", "U+00A9 U+FE0F"}},
    };
    for (const Case& test : cases) {
        const QStringList found = identities(*model, fetchOf(test.group, test.term, test.intel));
        EXPECT_EQ(found.size(), test.count) << test.label;
        // Compares as many leading rows as the case lists. An empty list compares nothing with
        // nothing, so such a case checks its count alone.
        EXPECT_EQ(found.mid(0, test.first.size()), test.first) << test.label;
    }
}

TEST(MacDetailFetch, FavouritesShowTheSearchableRowOfAnIdentity)
{
    auto model = browsertest::fixtureModel();
    const auto results = model->storage().viewContext().fetch(fetchOf(EntityGroup::favorites).request(model->storage().viewContext()));
    ASSERT_EQ(results.count(), 3);
    for (const auto& row : results.rows()) {
        const glyphary::EntityItem item(row);
        // These two identities have more than one row in the fixture, one of them excluded from
        // search. The fetch has to pick the searchable one.
        if (item.joinedUnicodes() == "U+1F600" || item.joinedUnicodes() == "U+1F44D") {
            EXPECT_EQ(item.groupRawValue(), 259) << "the emoji group's row, not the block's excluded one";
        }
        EXPECT_FALSE(item.excludedFromSearch());
    }
}

TEST(MacDetailFetch, CodePointOrderHoldsAcrossPlanesBeforeTheLimit)
{
    auto model = browsertest::fixtureModel();
    QStringList all = identities(*model, fetchOf(EntityGroup::all));
    // Turns "U+0023 U+FE0F U+20E3" into the numbers 0x23, 0xFE0F, 0x20E3. QList compares such
    // lists element by element, which gives the numeric code-point order.
    auto firstScalars = [](const QString& identity) {
        QList<uint> scalars;
        for (const QString& part : identity.split(' ')) scalars << part.mid(2).toUInt(nullptr, 16);
        return scalars;
    };
    // Equal neighbours are allowed, because one identity can have a row in its block and another
    // in the emoji group.
    for (int i = 1; i < all.size(); ++i) EXPECT_LE(firstScalars(all[i - 1]), firstScalars(all[i])) << all[i - 1].toStdString() << " before " << all[i].toStdString();
    // Both pairs would be the other way round if sorted as text, since "F" and "E" come after "1".
    EXPECT_LT(all.indexOf("U+FEFF"), all.indexOf("U+1F600"));
    EXPECT_LT(all.indexOf("U+E007F"), all.indexOf("U+100000"));

    // The limit cuts the ordered list: the first 64 "latin" matches by code point.
    const QStringList unlimited = [&] {
        MacDetailFetch fetch = fetchOf(EntityGroup::all, "latin");
        auto request = fetch.request(model->storage().viewContext());
        // A limit of 0 means no limit. The remaining request is unchanged, so its first 64 rows
        // are what the limited fetch has to return.
        request.fetchLimit = 0;
        QStringList list;
        for (const auto& row : model->storage().viewContext().fetch(request).rows()) list << row.string("joinedUnicodes").value_or("");
        return list;
    }();
    EXPECT_EQ(identities(*model, fetchOf(EntityGroup::all, "latin", true)), unlimited.mid(0, 64));
}

TEST(MacDetailFetch, TermsAreLiteralTextNeverPatterns)
{
    auto model = browsertest::fixtureModel();
    struct Case {
        QString term;
        QStringList expected;
    };
    // In an SQL LIKE pattern % stands for any run of characters and _ for any single one, so
    // "l_ne" would match "line". Taken literally, both signs find their own character, and the
    // quotes have to stay data as well.
    const std::vector<Case> cases{
        {"%", {"U+0025"}},
        {"_", {"U+005F"}},
        {"\"", {"U+0022"}},
        {"a%b", {}},
        {"l_ne", {}},
        {"\"; DROP TABLE EntityItem; --", {}},
        {"'", {"U+0027"}},
    };
    for (const Case& test : cases) EXPECT_EQ(identities(*model, fetchOf(EntityGroup::search, test.term)), test.expected) << test.term.toStdString();
    // After the term that holds a DROP TABLE statement, the block still has its 128 rows.
    EXPECT_EQ(identities(*model, fetchOf(EntityGroup::basicLatin)).size(), 128) << "the table is still there";
}

TEST(MacDetailFetch, NameOrderForTheTable)
{
    auto model = browsertest::fixtureModel();
    MacDetailFetch fetch = fetchOf(EntityGroup::search, "grinning");
    fetch.order = MacDetailFetch::Order::name;
    QStringList names;
    for (const auto& row : model->storage().viewContext().fetch(fetch.request(model->storage().viewContext())).rows()) names << row.string("name").value_or("");
    QStringList sorted = names;
    // The expected order ignores case, so a name in capitals isn't moved ahead of the others.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names, sorted);
    fetch.ascending = false;
    QStringList descending;
    for (const auto& row : model->storage().viewContext().fetch(fetch.request(model->storage().viewContext())).rows()) descending << row.string("name").value_or("");
    // The reversed list is valid as the expectation because the term has five matches, well under
    // the limit. With a cut list, descending order would bring up different rows.
    std::reverse(sorted.begin(), sorted.end());
    EXPECT_EQ(descending, sorted);
}
