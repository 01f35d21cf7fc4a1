/*
 * Checks that predicates find exactly the rows they should, whether the store has search side
 * tables or only the table itself. Ten key rows are spread among fillers, and a list of cases
 * pairs predicates with the key rows they must find. The parameterised test turns key numbers into
 * rowids and compares them with a plain fetch, a count and a paged fetch. The other tests cover
 * the compiler without a store, names outside the schema, and the SQL function store_contains
 * beside SQLite's instr.
 */
#include "StoreFixture.h"

#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/PersistentContainer.h"
#include "Platform/Store/PredicateCompiler.h"
#include "Platform/Store/StoreConnection.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using platform::FetchRequest;
using platform::PersistentContainer;
using platform::Predicate;
using storetests::FixtureRow;
using storetests::StoreFixture;

namespace {

// A default QVariant is null: the rows use it for an absent value, and equal("name", nil) uses it
// to ask for one.
const QVariant nil;

// The ten rows the cases are about, numbered 1 to 10.
std::vector<FixtureRow> keyRows()
{
    // The values are name, searchString, groupRawValue and excludedFromSearch, in that order. The
    // expected sets name rows by their place here, so reordering or rewording a row changes the
    // answers of many cases.
    return {
        {"Alpha", "latin capital letter a u+0041", 0, 0},                // 1
        {"alpha small", "latin small letter a u+0061", 0, nil},          // 2
        {"Arrow", "leftwards arrow u+2190", 74, 0},                      // 3
        {"Percent", "percent sign % u+0025", 0, 1},                      // 4
        {"Low line", "low line _ u+005f", 0, 0},                         // 5
        {"Quote", "quotation mark \" ' u+0022", 0, 0},                   // 6
        {"NoSearch", nil, 115, 0},                                       // 7
        {nil, QString::fromUtf8("一 cjk unified ideograph-4e00 u+4e00"), 115, 0}, // 8
        {"Face", "grinning face u+1f600", 246, 0},                       // 9
        {"ARROW UP", "UPWARDS ARROW u+2191", 74, 0},                     // 10
    };
}

// Where the key rows sit among 340 rows: six runs of 64 rows for the search chunks, key rows on
// both sides of run boundaries (64 | 65, 128 | 129), a run holding only a row without search
// string (193-256), the first and the last row. Every other row is a filler that no case's term finds.
constexpr qint64 keyRowids[] = {1, 64, 65, 100, 128, 129, 200, 257, 300, 340};
// Five full runs of 64 rows and a last one of 20. It must not fall below the largest key rowid,
// because fixtureRows() writes at that index.
constexpr int fixtureRowCount = 340;
const FixtureRow filler{"Filler", "filler row", 1, 0};

std::vector<FixtureRow> fixtureRows()
{
    std::vector<FixtureRow> rows(fixtureRowCount, filler);
    const auto keys = keyRows();
    // Index i stands for rowid i + 1, so key row 3 with rowid 65 replaces the filler at index 64.
    // keyRowids needs an entry for each key row, or this reads past its end.
    for (size_t i = 0; i < keys.size(); ++i) rows[size_t(keyRowids[i] - 1)] = keys[i];
    return rows;
}

std::set<qint64> fillerRowids()
{
    std::set<qint64> ids;
    for (qint64 id = 1; id <= fixtureRowCount; ++id) ids.insert(id);
    for (qint64 key : keyRowids) ids.erase(key);
    return ids;
}

// Key rows go by number rather than rowid, so the cases stay valid if keyRowids moves them. The
// test translates: 3 becomes keyRowids[2], which is 65.
struct PredicateCase {
    const char* label;
    Predicate predicate;
    std::set<qint64> expected;  // key rows by number
    bool withFillers = false;   // and every filler row
};

// A filler has the name "Filler", the text "filler row", group 1 and a false flag. A case needs
// the trailing true when its predicate holds for those values: !equal("groupRawValue", 0) does,
// while notContains("name", "l") does not, since "Filler" has an l.
std::vector<PredicateCase> predicateCases()
{
    // Both halves are needed: equality with false skips a nil flag, so without the nil test row 2
    // would drop out of the search group.
    const Predicate searchable = Predicate::equal("excludedFromSearch", false) || Predicate::isNil("excludedFromSearch");
    const std::set<qint64> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Negation is a plain complement here, unlike SQL, where NOT of NULL is NULL and loses the
    // row. So row 7, without a search string, is in the answer to notContains("arrow"), and row 8,
    // without a name, in that to !equal("name", "Alpha"). Contains compares case: "a" finds rows
    // 1, 2, 3, 6, 8 and 9 but not row 10, which has only capitals.
    return {
        {"contains is case-sensitive", Predicate::contains("searchString", "arrow"), {3}},
        {"contains upper case", Predicate::contains("searchString", "ARROW"), {10}},
        {"contains one letter", Predicate::contains("searchString", "a"), {1, 2, 3, 6, 8, 9}},
        {"contains spans words", Predicate::contains("searchString", "latin small"), {2}},
        {"contains code point prefix", Predicate::contains("searchString", "u+1f6"), {9}},
        {"contains ideograph", Predicate::contains("searchString", QString::fromUtf8("一")), {8}},
        {"percent is literal", Predicate::contains("searchString", "%"), {4}},
        {"underscore is literal", Predicate::contains("searchString", "_"), {5}},
        {"percent is no wildcard", Predicate::contains("searchString", "u+00%"), {}},
        {"underscore is no wildcard", Predicate::contains("searchString", "u+00_5"), {}},
        {"double quote", Predicate::contains("searchString", "\""), {6}},
        {"double quote in a long term", Predicate::contains("searchString", "mark \" '"), {6}},
        {"single quote", Predicate::contains("searchString", "'"), {6}},
        {"quote injection", Predicate::contains("searchString", "'; DROP TABLE EntityItem; --"), {}},
        {"phrase syntax is literal", Predicate::contains("searchString", "arrow OR face"), {}},
        {"phrase star is literal", Predicate::contains("searchString", "arr*"), {}},
        {"embedded NUL", Predicate::contains("searchString", QString::fromUtf8("arr\0ow", 6)), {}},
        {"empty term matches nothing", Predicate::contains("searchString", ""), {}},
        {"no match", Predicate::contains("searchString", "zzqx"), {}},
        {"not contains keeps nil", Predicate::notContains("searchString", "arrow"), {1, 2, 4, 5, 6, 7, 8, 9, 10}, true},
        {"not contains long term", Predicate::notContains("searchString", "latin"), {3, 4, 5, 6, 7, 8, 9, 10}, true},
        {"equal integer", Predicate::equal("groupRawValue", 74), {3, 10}},
        {"equal false skips nil", Predicate::equal("excludedFromSearch", false), {1, 3, 5, 6, 7, 8, 9, 10}, true},
        {"nil test", Predicate::isNil("excludedFromSearch"), {2}},
        {"equal nil is the nil test", Predicate::equal("name", nil), {8}},
        {"not nil", Predicate::isNotNil("name"), {1, 2, 3, 4, 5, 6, 7, 9, 10}, true},
        {"search group", searchable && Predicate::contains("searchString", "a"), {1, 2, 3, 6, 8, 9}},
        {"search group without term", Predicate::equal("groupRawValue", -4) && searchable, {}},
        {"in list", Predicate::in("name", {"Alpha", "Face", "nope"}), {1, 9}},
        {"in empty list", Predicate::in("name", {}), {}},
        {"in list with nil", Predicate::in("name", {"Alpha", nil}), {1, 8}},
        {"not equal", !Predicate::equal("groupRawValue", 0), {3, 7, 8, 9, 10}, true},
        {"not equal keeps nil", !Predicate::equal("name", "Alpha"), {2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
        {"not of not contains", !Predicate::notContains("searchString", "arrow"), {3}},
        {"empty and", Predicate::andPredicate({}), all, true},
        {"empty or", Predicate::orPredicate({}), {}},
        {"or of groups", Predicate::equal("groupRawValue", 74) || Predicate::equal("groupRawValue", 246), {3, 9, 10}},
        {"value injection", Predicate::equal("name", "a\"b' OR 1=1 --"), {}},
        {"no predicate", Predicate(), all, true},
        // A short term inside an OR filters no run of rows: the other side finds rows in every run.
        {"short term or group", Predicate::contains("searchString", "%") || Predicate::equal("groupRawValue", 1), {4}, true},
        {"short term or short term", Predicate::contains("searchString", "%") || Predicate::contains("searchString", "_"), {4, 5}},
        {"short term in every run", Predicate::contains("searchString", "ro"), {3}, true},
        {"short term and or", searchable && (Predicate::contains("searchString", "_") || Predicate::equal("groupRawValue", 246)), {5, 9}},
        // Attributes the narrow copy of the search columns lacks are read from the table.
        {"contains on a column outside the search columns", Predicate::contains("name", "lpha"), {1, 2}},
        {"short contains outside the search columns", Predicate::contains("name", "U"), {10}},
        {"search columns and another", Predicate::contains("searchString", "a") && Predicate::contains("name", "Al"), {1}},
        {"not contains outside the search columns", Predicate::notContains("name", "l"), {3, 4, 6, 7, 8, 9, 10}},
    };
}

class PredicateTest : public ::testing::TestWithParam<bool> {};

TEST_P(PredicateTest, EveryCaseFindsExactlyItsRows)
{
    const bool withIndex = GetParam();
    // Declared before the container, so that the container is destroyed first.
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create(fixtureRows(), withIndex));
    PersistentContainer container("Storage");
    container.setPersistentStoreDescriptions({{fixture.path(), true}});
    // Starts non-empty so that the check below also fails if the callback has not run by the time
    // loading returns.
    QString loadError = "unset";
    container.loadPersistentStores([&](const auto&, const QString& error) { loadError = error; });
    ASSERT_TRUE(loadError.isEmpty()) << loadError.toStdString();
    const auto* entity = container.viewContext().entity("EntityItem");
    ASSERT_NE(entity, nullptr);
    // These checks prove which route is under test. The table alone gives the same rows, so
    // without them a run meant for the side tables could pass without using them.
    EXPECT_EQ(entity->trigramIndexedAttributes.contains("searchString"), withIndex);
    EXPECT_EQ(entity->chunkedAttributes.contains("searchString"), withIndex);
    EXPECT_EQ(entity->columnsTable.isEmpty(), !withIndex);
    EXPECT_EQ(container.viewContext().entity("EntityItem_searchColumns"), nullptr) << "side tables are no entities";
    EXPECT_EQ(container.viewContext().entity("EntityItem_searchString_chunks"), nullptr) << "side tables are no entities";

    for (const PredicateCase& test : predicateCases()) {
        std::set<qint64> expected = test.withFillers ? fillerRowids() : std::set<qint64>();
        // Key numbers start at 1 and the array at 0.
        for (qint64 key : test.expected) expected.insert(keyRowids[key - 1]);
        FetchRequest request("EntityItem");
        request.predicate = test.predicate;
        QString error;
        const auto results = container.viewContext().fetch(request, &error);
        EXPECT_TRUE(error.isEmpty()) << test.label << ": " << error.toStdString();
        std::set<qint64> found;
        for (const auto& row : results.rows()) found.insert(row.objectID());
        EXPECT_EQ(found, expected) << test.label << " (" << test.predicate.description().toStdString() << ")";
        EXPECT_EQ(container.viewContext().count(request, &error), static_cast<int>(expected.size())) << test.label;
        EXPECT_TRUE(error.isEmpty()) << test.label << " counted: " << error.toStdString();
        // Paged, the identifiers come first (from the narrow copy where it serves), in rowid order.
        request.fetchBatchSize = 3;
        // The identifiers must cover the whole result, not just the first page of three. Order is
        // checked on this list, since the sets compared above and below ignore it.
        const auto ids = container.viewContext().fetch(request, &error).objectIDs();
        EXPECT_TRUE(error.isEmpty()) << test.label << " paged: " << error.toStdString();
        EXPECT_EQ(std::set<qint64>(ids.begin(), ids.end()), expected) << test.label << " paged";
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << test.label;
    }
    FetchRequest everything("EntityItem");
    EXPECT_EQ(container.viewContext().count(everything), fixtureRowCount) << "the table survived every term";
}

// The generator names the two runs, so a failure shows PlainScan or SearchSideTables instead of an
// index. GoogleTest wants such names unique and made of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(Store, PredicateTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("SearchSideTables") : std::string("PlainScan"); });

TEST(PredicateCompilerTest, TrigramIndexAnswersOnlyTermsOfThreeCodePoints)
{
    // The compiler needs only a description, so no store is opened. "name" is an attribute without
    // an index, which is why even a term of three letters is turned down for it below.
    platform::EntityDescription entity;
    entity.name = "EntityItem";
    entity.attributes = {"searchString", "name"};
    entity.trigramIndexedAttributes = {"searchString"};
    const platform::PredicateCompiler compiler(entity);
    EXPECT_FALSE(compiler.usesTrigramIndex("searchString", "ab"));
    EXPECT_TRUE(compiler.usesTrigramIndex("searchString", "abc"));
    EXPECT_FALSE(compiler.usesTrigramIndex("searchString", QString::fromUtf8("😀😀"))); // two code points, four UTF-16 units
    EXPECT_TRUE(compiler.usesTrigramIndex("searchString", QString::fromUtf8("😀😀😀")));
    // Four code points would be long enough; it is the NUL among them that keeps this term off the
    // index.
    EXPECT_FALSE(compiler.usesTrigramIndex("searchString", QString::fromUtf8("ab\0c", 4)));
    EXPECT_FALSE(compiler.usesTrigramIndex("name", "abc"));

    QString sql;
    QList<QVariant> parameters;
    ASSERT_TRUE(compiler.compile(Predicate::contains("searchString", "x'y\"z") && Predicate::equal("name", "n"), sql, parameters, nullptr));
    EXPECT_FALSE(sql.contains("x'y")) << "values are bound, never written into SQL";
    EXPECT_EQ(parameters.size(), 2);
    // An indexed term is bound as an FTS5 phrase: wrapped in double quotes, with each inner double
    // quote doubled and the single quote left alone. So x'y"z becomes "x'y""z". It comes first
    // because the parameters follow the order of the predicate.
    EXPECT_EQ(parameters.at(0).toString(), QString("\"x'y\"\"z\""));
}

TEST(PredicateCompilerTest, NamesOutsideTheSchemaAreRefused)
{
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create(fixtureRows()));
    PersistentContainer container("Storage");
    container.setPersistentStoreDescriptions({{fixture.path(), true}});
    container.loadPersistentStores({});

    struct NameCase {
        const char* label;
        FetchRequest request;
    };
    // SQL cannot bind names as parameters, so they have to be checked against the schema before
    // they go into a statement. The requests try one place each: predicate, entity, sort key and
    // fetched property. SQLite would accept some of them as written, such as sqlite_version(), so
    // the refusal cannot be left to it.
    FetchRequest badAttribute("EntityItem");
    badAttribute.predicate = Predicate::contains("searchString\" OR 1=1 --", "x");
    FetchRequest badEntity("EntityItem; DROP TABLE EntityItem");
    FetchRequest badSort("EntityItem");
    badSort.sortDescriptors = {{"name DESC, rowid", true}};
    FetchRequest badProperty("EntityItem");
    badProperty.propertiesToFetch = {"name", "sqlite_version()"};
    FetchRequest nestedBadAttribute("EntityItem");
    // The unknown name sits in the second branch of an OR under a NOT, so the check has to walk
    // the whole predicate tree.
    nestedBadAttribute.predicate = !(Predicate::equal("groupRawValue", 0) || Predicate::isNil("nope"));
    for (const NameCase& test : std::vector<NameCase>{{"attribute", badAttribute}, {"entity", badEntity}, {"sort key", badSort},
                                                      {"property", badProperty}, {"nested attribute", nestedBadAttribute}}) {
        QString error;
        EXPECT_TRUE(container.viewContext().fetch(test.request, &error).isEmpty()) << test.label;
        EXPECT_FALSE(error.isEmpty()) << test.label;
        // A refused count gives 0, the same as a count that finds nothing. Only the error
        // argument, left out here, tells the two apart.
        EXPECT_EQ(container.viewContext().count(test.request), 0) << test.label;
    }
    EXPECT_EQ(container.viewContext().count(FetchRequest("EntityItem")), fixtureRowCount);
}

} // namespace

// store_contains is instr(haystack, needle) > 0 for every kind of value, with NULL as 0.
TEST(StoreContainsTest, AgreesWithInstrOnEveryKindOfValue)
{
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create(fixtureRows(), true));
    QString error;
    // store_contains is no SQLite built-in, so the query runs on a connection opened by
    // StoreConnection.
    const auto connection = platform::StoreConnection::open(fixture.path(), true, &error);
    ASSERT_TRUE(connection) << error.toStdString();
    const QVariant nil;
    const QByteArray eAcute("\xc3\xa9", 2);
    // The pairs mix text, numbers, nil and bytes because instr treats them differently. Two blobs
    // are compared byte by byte, so a9 is found in the bytes x a9 y. With text on either side it
    // steps by whole characters, so a9 is not found inside the é (c3 a9) of "café".
    const std::vector<std::pair<QVariant, QVariant>> cases = {
        {"latin small", "small"}, {"latin small", "Small"}, {"abc", ""}, {"", "a"}, {"ab", "abc"}, {nil, "a"}, {"a", nil},
        {QString::fromUtf8("caf\xc3\xa9"), QString::fromUtf8("\xc3\xa9")}, {QString::fromUtf8("😀x"), QString::fromUtf8("😀")},
        {QString::fromUtf8("a\0b", 3), QString::fromUtf8("\0b", 2)}, {12345, "234"}, {12345, 34}, {1.5, "."},
        {QByteArray("x\xa9y"), QByteArray("\xa9")}, {QByteArray("\xa9y"), QByteArray("\xa9")},
        {QByteArray("caf") + eAcute, QString::fromUtf8("\xc3\xa9")}, {QString::fromUtf8("caf\xc3\xa9"), QByteArray("\xa9")},
        {QString::fromUtf8("\xc3\xa9t\xc3\xa9"), QByteArray("\xa9t")}, {QByteArray("\xa9t"), QByteArray("\xa9t")},
    };
    for (const auto& [haystack, needle] : cases) {
        // Numbered parameters give both functions the same two values. instr yields NULL when
        // either is NULL, which COALESCE turns into 0. For an empty needle instr gives 1, so
        // ("abc", "") must be true here, although a contains predicate with an empty term finds
        // nothing.
        platform::StoreStatement statement(*connection, "SELECT store_contains(?1, ?2), COALESCE(instr(?1, ?2), 0) > 0");
        ASSERT_TRUE(statement.bind({haystack, needle}) && statement.step()) << statement.error().toStdString();
        EXPECT_EQ(statement.columnInteger(0), statement.columnInteger(1)) << haystack.toString().toStdString() << " / " << needle.toString().toStdString();
    }
}
