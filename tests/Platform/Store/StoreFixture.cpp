/*
 * Builds a fresh SQLite file for a test: journal mode and table first, then the rows through one
 * reused prepared statement, then the side tables on request. After a successful open, a single ok
 * flag carries the first failure onward, so the remaining SQL steps are skipped while the
 * statement and the connection are still released.
 */
#include "StoreFixture.h"

#include "Glyphary/Schema/EntityItemTable.h"

#include <QFile>
#include <sqlite3.h>

namespace storetests {
namespace {
// The variant's type picks the storage: null becomes SQL NULL, a string becomes UTF-8 text and the
// rest goes through toLongLong, so true is stored as 1.
void bind(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (value.isNull()) {
        sqlite3_bind_null(stmt, index);
    } else if (value.typeId() == QMetaType::QString) {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because text is destroyed at the end of
        // this branch, before the statement is stepped.
        sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(stmt, index, value.toLongLong());
    }
}
} // namespace

bool StoreFixture::create(const std::vector<FixtureRow>& rows, bool withTrigramIndex, bool wal)
{
    QFile::remove(path());
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path()).constData(), &db) != SQLITE_OK) return false;
    bool ok = sqlite3_exec(db,
                           wal ? "PRAGMA journal_mode=WAL;" : "PRAGMA journal_mode=DELETE;", nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_exec(db,
                        "CREATE TABLE EntityItem (name TEXT, searchString TEXT, groupRawValue INTEGER, excludedFromSearch INTEGER,"
                        " unicodesData TEXT);",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
    // One transaction: a commit per row would sync the file hundreds of times.
    ok = ok && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO EntityItem (name, searchString, groupRawValue, excludedFromSearch) VALUES (?,?,?,?)", -1, &insert, nullptr) == SQLITE_OK;
    for (const FixtureRow& row : rows) {
        if (!ok) break;
        bind(insert, 1, row.name);
        bind(insert, 2, row.searchString);
        bind(insert, 3, row.groupRawValue);
        bind(insert, 4, row.excludedFromSearch);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        // A stepped statement refuses new bindings until it is reset.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // After a failed row the commit is skipped, and closing the connection rolls the open
    // transaction back.
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && withTrigramIndex) {
        ok = platform::entityItem::searchSideTables().build(db, nullptr);
    }
    sqlite3_close(db);
    return ok;
}

} // namespace storetests
