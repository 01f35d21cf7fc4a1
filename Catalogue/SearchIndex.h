#pragma once
// The side tables that answer "searchString CONTAINS term" on the main thread within a frame.
//
// - "EntityItem_searchString_trigram": an FTS5 index of every three-code-point sequence of
//   EntityItem.searchString, case-sensitive, over the table's own rows. It answers terms of
//   three or more code points.
// - "EntityItem_searchString_chunks": the search strings of every 64 consecutive rows joined
//   into one text (firstRowid, lastRowid, joinedValues; disjoint ranges in rowid order). A term
//   of one or two code points cannot use trigrams; testing it on 1,400 chunks instead of
//   88,000 rows skips every chunk that cannot hold a match, and only the rows of the chunks
//   that can are tested one by one, so the result is exactly the plain instr() scan.
// - "EntityItem_searchColumns": rowid, excludedFromSearch, groupRawValue and searchString of
//   every row (7 MB instead of 27 MB), so those row tests and the search predicate read few pages.
// A narrow table alone still costs a frame (the per-row work of 88,000 rows, not the page reads);
// the chunks remove that work for the terms that match few rows, and a term that matches most
// rows finds its fetch limit within the first chunks. The store layer finds the three by their
// names and shapes, maps the file into memory and tests substrings in place (store_contains);
// without them it scans EntityItem.
#include <QStringList>

struct sqlite3;

namespace catalogue {

// Builds (or rebuilds) the side tables from the rows now in EntityItem; call it after the
// last row is written. False on an SQLite error (sqlite3_errmsg tells which).
bool buildSearchIndex(sqlite3* db);
// Removes the side tables, leaving EntityItem to plain scans.
bool dropSearchIndex(sqlite3* db);
// One line per way the side tables disagree with EntityItem (a row missing from the
// trigram index, a stale copied column, a row no chunk holds); empty when they agree.
QStringList searchIndexProblems(sqlite3* db);

} // namespace catalogue
