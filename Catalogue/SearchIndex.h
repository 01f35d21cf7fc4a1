#pragma once
// The side table that answers "searchString CONTAINS term" without scanning every
// row: an FTS5 index of every three-code-point sequence of EntityItem.searchString,
// case-sensitive, over the table's own rows ("EntityItem_searchString_trigram").
// The store layer uses it for terms of three or more code points and scans with
// instr() otherwise; the results are the same either way.
struct sqlite3;

namespace catalogue {

// Builds (or rebuilds) the index from the rows now in EntityItem; call it after the
// last row is written. False on an SQLite error (sqlite3_errmsg tells which).
bool buildSearchIndex(sqlite3* db);

} // namespace catalogue
