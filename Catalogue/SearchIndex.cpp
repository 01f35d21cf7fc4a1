/*
 * Derives three search tables from the rows in EntityItem and compares them with those rows
 * afterwards. Nothing here keeps them up to date, so a row changed after buildSearchIndex calls
 * for another build. The functions open no transaction of their own: unless the caller holds one,
 * a build that fails midway can leave some of the tables behind. searchIndexProblems runs only
 * SELECT statements.
 */
#include "Catalogue/SearchIndex.h"

#include <QString>
#include <optional>
#include <sqlite3.h>

namespace catalogue {

namespace {

// Counts rows, not rowid distance, so gaps in the rowids do not make chunks smaller. Integer
// division of the zero-based row number puts rows 1 to 64 into chunk 0 and row 65 into chunk 1;
// 130 rows give chunks of 64, 64 and 2.
constexpr int rowsPerChunk = 64;

// Runs all statements in the string and stops at the first that fails. The message stays on the
// connection for the caller to read.
bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The first column of the query's first row, or nothing on an error.
std::optional<qint64> integer(sqlite3* db, const char* sql, QString* error)
{
    sqlite3_stmt* statement = nullptr;
    std::optional<qint64> value;
    // A failed prepare leaves the statement null, which sqlite3_finalize accepts, so success and
    // failure share one way out. The message is fetched before finalizing.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    else
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    return value;
}

} // namespace

bool dropSearchIndex(sqlite3* db)
{
    // IF EXISTS lets this succeed on a database that has no index yet. Dropping the FTS5 table
    // also removes the internal tables that belong to it.
    return exec(db,
        "DROP TABLE IF EXISTS \"EntityItem_searchString_trigram\";"
        "DROP TABLE IF EXISTS \"EntityItem_searchString_chunks\";"
        "DROP TABLE IF EXISTS \"EntityItem_searchColumns\";");
}

// The trigram table uses external content: it stores the index and reads the text from EntityItem
// by rowid. Creating it therefore indexes nothing; "rebuild" reads the rows and "optimize" then
// merges the index into a compact form.
bool buildSearchIndex(sqlite3* db)
{
    // The CREATE statements have no IF NOT EXISTS, so a second build would fail on tables left by
    // the first.
    if (!dropSearchIndex(db)) return false;
    // detail=full keeps token positions: a quoted phrase of trigrams then matches
    // exactly the rows that hold the term as a substring.
    static const char* const trigram =
        "CREATE VIRTUAL TABLE \"EntityItem_searchString_trigram\" USING fts5("
        "searchString, content='EntityItem', content_rowid='rowid', tokenize='trigram case_sensitive 1', detail=full);"
        "INSERT INTO \"EntityItem_searchString_trigram\"(\"EntityItem_searchString_trigram\") VALUES('rebuild');"
        "INSERT INTO \"EntityItem_searchString_trigram\"(\"EntityItem_searchString_trigram\") VALUES('optimize');";
    // Keeps the rowid of EntityItem as the primary key, which is what ties a copied row to its
    // original.
    static const char* const columns =
        "CREATE TABLE \"EntityItem_searchColumns\" (rowid INTEGER PRIMARY KEY, excludedFromSearch INTEGER, groupRawValue INTEGER, searchString TEXT);"
        "INSERT INTO \"EntityItem_searchColumns\" (rowid, excludedFromSearch, groupRawValue, searchString)"
        " SELECT rowid, excludedFromSearch, groupRawValue, searchString FROM EntityItem ORDER BY rowid;";
    // A missing search string adds an empty line: it matches nothing, and the row is still in its chunk.
    const QByteArray chunks = QStringLiteral(
        "CREATE TABLE \"EntityItem_searchString_chunks\" (firstRowid INTEGER PRIMARY KEY, lastRowid INTEGER NOT NULL, joinedValues TEXT NOT NULL) WITHOUT ROWID;"
        "INSERT INTO \"EntityItem_searchString_chunks\" (firstRowid, lastRowid, joinedValues)"
        " SELECT min(id), max(id), group_concat(COALESCE(searchString, ''), char(10)) FROM"
        " (SELECT rowid AS id, searchString, (row_number() OVER (ORDER BY rowid) - 1) / %1 AS chunk FROM EntityItem ORDER BY rowid)"
        " GROUP BY chunk;").arg(rowsPerChunk).toUtf8();
    // Stops at the first failing batch, so sqlite3_errmsg still describes that failure. In the
    // chunks, the line feed between values keeps a term without one from matching across two
    // neighbouring rows.
    return exec(db, trigram) && exec(db, columns) && exec(db, chunks.constData());
}

QStringList searchIndexProblems(sqlite3* db)
{
    QStringList problems;
    QString error;
    const auto rows = integer(db, "SELECT count(*) FROM EntityItem", &error);
    // Each later check compares against this count, so nothing more can be said without it.
    if (!rows) return {QStringLiteral("cannot count the rows: %1").arg(error)};

    // The index keeps one size record per row it holds.
    const auto indexed = integer(db, "SELECT count(*) FROM \"EntityItem_searchString_trigram_docsize\"", &error);
    // The count comes from the index's own size table, because a scan of an external-content table
    // would go back to EntityItem and compare it with itself.
    if (!indexed) problems.append(QStringLiteral("no trigram index: %1").arg(error));
    else if (*indexed != *rows) problems.append(QStringLiteral("the trigram index holds %1 of %2 rows").arg(*indexed).arg(*rows));

    // IS treats two NULLs as equal; with "=" a row holding a NULL would not be counted as
    // matching.
    const auto copied = integer(db,
        "SELECT count(*) FROM EntityItem e JOIN \"EntityItem_searchColumns\" c ON c.rowid = e.rowid"
        " WHERE c.excludedFromSearch IS e.excludedFromSearch AND c.groupRawValue IS e.groupRawValue AND c.searchString IS e.searchString",
        &error);
    // The join cannot see surplus copies. With 100 rows and 101 copies the join still finds 100,
    // and this total reveals the extra one.
    const auto copies = integer(db, "SELECT count(*) FROM \"EntityItem_searchColumns\"", &error);
    if (!copied || !copies) problems.append(QStringLiteral("no search columns: %1").arg(error));
    else if (*copied != *rows || *copies != *rows)
        problems.append(QStringLiteral("the search columns hold %1 rows, %2 of %3 as in EntityItem").arg(*copies).arg(*copied).arg(*rows));

    // lag supplies the end of the preceding chunk. Ranges 1 to 64 and 64 to 128 count as one
    // overlap, as 64 >= 64; the first chunk has a NULL there, which does not count.
    const auto overlapping = integer(db,
        "SELECT count(*) FROM (SELECT firstRowid, lastRowid, lag(lastRowid) OVER (ORDER BY firstRowid) AS previous"
        " FROM \"EntityItem_searchString_chunks\") WHERE lastRowid < firstRowid OR previous >= firstRowid",
        &error);
    // Picks the nearest chunk starting at or before the row, then requires it to reach the row and
    // contain its string. Rowid 70 is thus sought in the chunk that starts at 65. A NULL string
    // becomes empty, which instr finds anywhere, so such a row just has to be in range.
    const auto unchunked = integer(db,
        "SELECT count(*) FROM EntityItem e WHERE NOT EXISTS (SELECT 1 FROM"
        " (SELECT lastRowid, joinedValues FROM \"EntityItem_searchString_chunks\" WHERE firstRowid <= e.rowid ORDER BY firstRowid DESC LIMIT 1)"
        " WHERE lastRowid >= e.rowid AND instr(joinedValues, COALESCE(e.searchString, '')) > 0)",
        &error);
    if (!overlapping || !unchunked) problems.append(QStringLiteral("no search chunks: %1").arg(error));
    else {
        if (*overlapping > 0) problems.append(QStringLiteral("%1 search chunks overlap or are out of order").arg(*overlapping));
        if (*unchunked > 0) problems.append(QStringLiteral("%1 rows are in no search chunk holding their search string").arg(*unchunked));
    }
    return problems;
}

} // namespace catalogue
