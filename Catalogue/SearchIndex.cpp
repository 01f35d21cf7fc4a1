#include "Catalogue/SearchIndex.h"

#include <sqlite3.h>

namespace catalogue {

bool buildSearchIndex(sqlite3* db)
{
    // detail=full keeps token positions: a quoted phrase of trigrams then matches
    // exactly the rows that hold the term as a substring.
    static const char* const sql =
        "DROP TABLE IF EXISTS \"EntityItem_searchString_trigram\";"
        "CREATE VIRTUAL TABLE \"EntityItem_searchString_trigram\" USING fts5("
        "searchString, content='EntityItem', content_rowid='rowid', tokenize='trigram case_sensitive 1', detail=full);"
        "INSERT INTO \"EntityItem_searchString_trigram\"(\"EntityItem_searchString_trigram\") VALUES('rebuild');"
        "INSERT INTO \"EntityItem_searchString_trigram\"(\"EntityItem_searchString_trigram\") VALUES('optimize');";
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace catalogue
