#pragma once
// The side tables that answer "<attribute> CONTAINS term" on one text attribute of an entity
// within a frame. The program that writes a store builds them (build) after its last row; the
// store layer recognises them when it opens the file (detect) and the predicate compiler reads
// them. For entity E and attribute a:
// - "E_a_trigram": an FTS5 index of every three-code-point sequence of E.a, case-sensitive, over
//   E's own rows. It answers terms of three or more code points.
// - "E_a_chunks": the values of every 64 consecutive rows joined into one text (firstRowid,
//   lastRowid, joinedValues; disjoint ranges in rowid order). A term of one or two code points
//   cannot use trigrams; testing it on the chunks first skips every run of rows that cannot hold
//   a match, and only the rows of the runs that can are tested one by one, so the result is
//   exactly the plain scan's.
// - "E_searchColumns": rowid and a few attributes of every row, so the row tests of a search
//   read few pages. A fetch of identifiers that tests and sorts only by these attributes reads it.
// A table counts only when its definition is the one build() writes; without the side tables
// every substring test scans E.
#include "Platform/Store/EntityDescription.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace platform {

struct StoreTable;

struct SearchSideTables {
    QString entity;
    QString attribute;             // the text attribute the substring tests search
    QStringList copiedAttributes;  // what the narrow copy holds, in its column order

    static constexpr int rowsPerChunk = 64;
    static inline const QString firstRowid = QStringLiteral("firstRowid");
    static inline const QString lastRowid = QStringLiteral("lastRowid");
    static inline const QString joinedValues = QStringLiteral("joinedValues");

    static QString trigramTableName(const QString& entity, const QString& attribute);
    static QString chunkTableName(const QString& entity, const QString& attribute);
    static QString columnsTableName(const QString& entity);

    // Builds (or rebuilds) the three tables from the rows now in the entity's table; false and
    // the reason in error on an SQLite error or when the entity lacks an attribute named here.
    bool build(sqlite3* db, QString* error) const;
    // Removes the three tables, leaving the entity to plain scans.
    bool drop(sqlite3* db, QString* error) const;
    // One line per way the tables disagree with the entity's rows (a row missing from the
    // trigram index, a stale copied value, a row no chunk holds); empty when they agree.
    QStringList problems(sqlite3* db) const;

    // Marks on every entity the side tables the schema holds for it and removes those that are
    // plain tables from the entities.
    static void detect(const QList<StoreTable>& tables, QHash<QString, EntityDescription>& entities);
};

} // namespace platform
