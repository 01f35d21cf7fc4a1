/*
 * Checks when the store accepts a search side table and how such tables are built and dropped. One
 * test swaps a side table for a lookalike before loading, then checks that only that table is
 * ignored and that fetches still find the right rows. The other drives build, problems and drop
 * directly on an SQLite handle.
 */
#include "StoreFixture.h"

#include "Glyphary/Schema/EntityItemTable.h"
#include "Platform/Store/PersistentContainer.h"
#include "Platform/Store/StoreSchema.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using platform::FetchRequest;
using platform::PersistentContainer;
using platform::Predicate;
using storetests::FixtureRow;
using storetests::StoreFixture;

namespace {

std::vector<FixtureRow> rows()
{
    // Only rows 50, 100 and 150 have the capital "Arrow"; the other 147 have "arrow". An index
    // that ignores case would therefore return far too many rows.
    std::vector<FixtureRow> rows;
    for (int i = 1; i <= 150; ++i) rows.push_back({QString("n%1").arg(i), i % 50 == 0 ? "Arrow x" : "arrow y", i % 3, 0});
    return rows;
}

bool exec(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    // sqlite3_exec runs the statements in turn and stops at the first error. The handle is closed
    // even when opening failed, as SQLite requires.
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A table that only looks like a side table (another tokenizer, a rowid of its own, other
// columns) is not used: a case-insensitive index or a chunk table with a rowid would give
// wrong rows. The store then answers from the table itself.
TEST(SearchSideTablesTest, OnlyTablesAsBuiltCount)
{
    struct LookalikeCase {
        const char* label;
        const char* sql;
        bool trigram;
        bool chunks;
        bool columns;
    };
    // "SELECT 1" changes nothing and serves as the control. The other entries replace one table
    // each, so the other two must stay in use. The trigram index is rebuilt and the chunk rows are
    // carried over through table c, so those two hold full data and can be told apart only by how
    // they are declared.
    const LookalikeCase cases[] = {
        {"as built", "SELECT 1", true, true, true},
        {"case-insensitive trigrams",
         "DROP TABLE EntityItem_searchString_trigram; CREATE VIRTUAL TABLE EntityItem_searchString_trigram USING fts5(searchString,"
         " content='EntityItem', content_rowid='rowid', tokenize='trigram', detail=full);"
         " INSERT INTO EntityItem_searchString_trigram(EntityItem_searchString_trigram) VALUES('rebuild')",
         false, true, true},
        {"chunks with a rowid",
         "CREATE TABLE c AS SELECT * FROM EntityItem_searchString_chunks; DROP TABLE EntityItem_searchString_chunks;"
         " CREATE TABLE EntityItem_searchString_chunks (firstRowid INTEGER PRIMARY KEY, lastRowid INTEGER NOT NULL, joinedValues TEXT NOT NULL);"
         " INSERT INTO EntityItem_searchString_chunks SELECT * FROM c; DROP TABLE c",
         true, false, true},
        {"copy of another column",
         "DROP TABLE EntityItem_searchColumns; CREATE TABLE EntityItem_searchColumns (rowid INTEGER PRIMARY KEY, nope TEXT)", true, true, false},
    };
    for (const LookalikeCase& test : cases) {
        StoreFixture fixture;
        ASSERT_TRUE(fixture.create(rows(), true));
        // Runs before the container loads, so that loading sees the altered schema.
        ASSERT_TRUE(exec(fixture.path(), test.sql)) << test.label;
        PersistentContainer container("Storage");
        container.setPersistentStoreDescriptions({{fixture.path(), true}});
        container.loadPersistentStores({});
        const auto* entity = container.viewContext().entity("EntityItem");
        ASSERT_NE(entity, nullptr) << test.label;
        EXPECT_EQ(entity->trigramIndexedAttributes.contains("searchString"), test.trigram) << test.label;
        EXPECT_EQ(entity->chunkedAttributes.contains("searchString"), test.chunks) << test.label;
        EXPECT_EQ(!entity->columnsTable.isEmpty(), test.columns) << test.label;
        // A chunk table that is turned down counts as an ordinary table, so it appears as an
        // entity.
        EXPECT_EQ(container.viewContext().entity("EntityItem_searchString_chunks") != nullptr, !test.chunks) << test.label;
        // Five letters are enough for the trigram index; two and one are not, and are the chunk
        // table's case.
        for (const char* term : {"Arrow", "Ar", "A"}) {
            FetchRequest request("EntityItem");
            request.predicate = Predicate::contains("searchString", term) && Predicate::equal("excludedFromSearch", 0);
            request.fetchBatchSize = 8;
            EXPECT_EQ(container.viewContext().fetch(request).objectIDs(), (std::vector<qint64>{50, 100, 150})) << test.label << " " << term;
        }
    }
}

TEST(SearchSideTablesTest, BuildRefusesAttributesTheEntityLacks)
{
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create(rows()));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(fixture.path()).constData(), &db), SQLITE_OK);
    // A copy, so the extra attribute does not reach the later calls, which build from the
    // unchanged definition.
    auto tables = platform::entityItem::searchSideTables();
    tables.copiedAttributes << "nope";
    QString error;
    EXPECT_FALSE(tables.build(db, &error));
    EXPECT_TRUE(error.contains("nope")) << error.toStdString();
    const auto entities = platform::StoreSchema::entities(db, &error);
    ASSERT_TRUE(entities);
    EXPECT_EQ(entities->keys(), QStringList{"EntityItem"}) << "nothing was built";
    // Succeeds on the same handle, so the refused build left nothing behind that blocks a proper
    // one.
    EXPECT_TRUE(platform::entityItem::searchSideTables().build(db, &error)) << error.toStdString();
    EXPECT_EQ(platform::entityItem::searchSideTables().problems(db), QStringList());
    EXPECT_TRUE(platform::entityItem::searchSideTables().drop(db, &error));
    EXPECT_EQ(platform::StoreSchema::entities(db, &error)->keys(), QStringList{"EntityItem"});
    sqlite3_close(db);
}

} // namespace
