#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/PersistentContainer.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using platform::FetchRequest;
using platform::PersistentContainer;
using platform::Predicate;

namespace {

// The generated catalogue, when this build has made it.
QString generatedCatalogue() { return QStringLiteral(GLYPHARY_BINARY_DIR "/share/glyphary/Storage.sqlite"); }

// The catalogue's search columns held in memory, read once: what a plain instr() scan finds.
struct CatalogueMirror {
    explicit CatalogueMirror(const platform::ManagedObjectContext& context)
    {
        FetchRequest request("EntityItem");
        request.propertiesToFetch = {"searchString", "excludedFromSearch", "groupRawValue"};
        for (const auto& row : context.fetch(request).rows())
            rows.push_back({row.objectID(), row.string("searchString"), !row.boolean("excludedFromSearch"), row.integer("groupRawValue").value_or(-1)});
    }
    struct Row {
        qint64 rowid;
        std::optional<QString> searchString;
        bool searchable;
        qint64 group;
    };
    std::vector<Row> rows;
};

// The answers a contains fetch must give for one term, in rowid order.
struct Expected {
    std::vector<qint64> containing;            // every row holding the term
    std::vector<qint64> searchable;            // the searchable ones among them
    std::vector<qint64> notContainingInGroup0; // the rows of group 0 not holding it
};

Expected expectedFor(const CatalogueMirror& mirror, const QString& term)
{
    Expected expected;
    for (const CatalogueMirror::Row& row : mirror.rows) {
        // An empty term and a nil search string hold nothing.
        const bool holds = !term.isEmpty() && row.searchString && row.searchString->contains(term);
        if (holds) expected.containing.push_back(row.rowid);
        if (holds && row.searchable) expected.searchable.push_back(row.rowid);
        if (!holds && row.group == 0) expected.notContainingInGroup0.push_back(row.rowid);
    }
    return expected;
}

std::vector<qint64> ids(PersistentContainer& container, const QString& term)
{
    FetchRequest request("EntityItem");
    request.predicate = Predicate::contains("searchString", term);
    request.fetchBatchSize = 16;
    return container.viewContext().fetch(request).objectIDs();
}

std::vector<qint64> searchIds(PersistentContainer& container, const QString& term, int limit, int batchSize)
{
    FetchRequest request("EntityItem");
    const Predicate searchable = Predicate::equal("excludedFromSearch", false) || Predicate::isNil("excludedFromSearch");
    request.predicate = searchable && Predicate::contains("searchString", term);
    request.fetchBatchSize = batchSize;
    request.fetchLimit = limit;
    if (batchSize == 0) request.propertiesToFetch = {"name"};
    const auto results = container.viewContext().fetch(request);
    std::vector<qint64> found;
    for (int i = 0; i < results.count(); ++i) found.push_back(results.at(i).objectID());
    return found;
}

std::vector<qint64> firstOf(const std::vector<qint64>& ids, size_t count)
{
    return {ids.begin(), ids.begin() + qsizetype(std::min(count, ids.size()))};
}

// The shipped file, opened once, against the plain scan's answers computed in memory.
TEST(SearchIndexTest, SideTablesAnswerEveryContainsAsThePlainScanOnTheCatalogue)
{
    if (!QFile::exists(generatedCatalogue())) GTEST_SKIP() << "no generated catalogue in this build";
    PersistentContainer indexed("Storage");
    indexed.setPersistentStoreDescriptions({{generatedCatalogue(), true}});
    indexed.loadPersistentStores({});
    const auto* entity = indexed.viewContext().entity("EntityItem");
    ASSERT_NE(entity, nullptr);
    ASSERT_TRUE(entity->trigramIndexedAttributes.contains("searchString"));
    ASSERT_TRUE(entity->chunkedAttributes.contains("searchString"));
    ASSERT_FALSE(entity->columnsTable.isEmpty());
    const CatalogueMirror mirror(indexed.viewContext());
    ASSERT_GT(mirror.rows.size(), 50000u);
    ASSERT_TRUE(std::is_sorted(mirror.rows.begin(), mirror.rows.end(), [](const auto& a, const auto& b) { return a.rowid < b.rowid; }));

    // Fixed terms and substrings of real search strings at several offsets and lengths, and their upper-case forms.
    QStringList terms{"arrow", "latin small", "u+1f6", "face", "zzqxjv", "Face", " a ", "\"x\"", "ette", "4e00",
        // Terms of one or two code points: the chunk tables' case.
        "a", "一", "é", "ß", "😀", "🇩🇪", "%", "_", "zq", "ä", "\n", "A", "e\n", "\nu", "1", "-", ""};
    for (size_t i = 0; i < mirror.rows.size(); i += 4999) {
        const QString text = mirror.rows[i].searchString.value_or(QString());
        for (int length : {3, 4, 7}) {
            if (text.size() >= length + 2) terms << text.mid(2, length) << text.mid(2, length).toUpper();
        }
    }
    for (size_t i = 0; i < mirror.rows.size(); i += 7919) {
        const auto scalars = mirror.rows[i].searchString.value_or(QString()).toUcs4();
        for (qsizetype at : {qsizetype(0), scalars.size() / 2, scalars.size() - 2}) {
            if (at < 0 || at + 2 > scalars.size()) continue;
            const auto* start = reinterpret_cast<const char32_t*>(scalars.constData()) + at;
            terms << QString::fromUcs4(start, 1) << QString::fromUcs4(start, 2);
        }
        if (!scalars.isEmpty()) terms << QString::fromUcs4(reinterpret_cast<const char32_t*>(scalars.constData()) + scalars.size() - 1, 1);  // the glyph
    }
    // Runs of similar rows (the ideographs) give the same samples more than once.
    terms.removeDuplicates();
    for (const QString& term : terms) {
        const Expected expected = expectedFor(mirror, term);
        EXPECT_EQ(ids(indexed, term), expected.containing) << term.toStdString();
        // The browser's search fetch: only searchable rows, at most 128, and the same without a batch size.
        EXPECT_EQ(searchIds(indexed, term, 128, 16), firstOf(expected.searchable, 128)) << term.toStdString();
        EXPECT_EQ(searchIds(indexed, term, 0, 0), expected.searchable) << term.toStdString();
        FetchRequest negated("EntityItem");
        negated.predicate = Predicate::notContains("searchString", term) && Predicate::equal("groupRawValue", 0);
        negated.fetchBatchSize = 16;
        EXPECT_EQ(indexed.viewContext().fetch(negated).objectIDs(), expected.notContainingInGroup0) << term.toStdString();
    }
    // The pasted glyph finds its own row.
    EXPECT_FALSE(searchIds(indexed, "一", 128, 16).empty());
}

} // namespace
