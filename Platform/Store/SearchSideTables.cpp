/*
 * Creates, checks and recognises the tables that speed up substring searches. The definition
 * helpers write the exact CREATE text that build() runs and that detect() compares with the
 * schema, so changing even a space in them makes stores built earlier fall back to scans. build()
 * drops old tables, creates and fills new ones, then adds indexes to the narrow copy. Nothing here
 * follows later changes to the entity's rows, so build() must run again after them; problems()
 * reports where the two have drifted apart.
 */
#include "Platform/Store/SearchSideTables.h"

#include "Platform/Store/StoreConnection.h"
#include "Platform/Store/StoreSchema.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace platform {

namespace {

// 'text' with embedded quotes doubled, for the options of a virtual table.
QString quotedString(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// detail=full keeps token positions: a quoted phrase of trigrams then matches exactly the rows
// that hold the term as a substring.
QString trigramDefinition(const QString& entity, const QString& attribute)
{
    // With content= the index stores no text of its own and fetches values from the entity by
    // rowid, so the column name must match the entity's. The case_sensitive option keeps its
    // matches in line with the case-sensitive CONTAINS.
    return QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content=%3, content_rowid='rowid', tokenize='trigram case_sensitive 1', detail=full)")
        .arg(quotedIdentifier(SearchSideTables::trigramTableName(entity, attribute)), quotedIdentifier(attribute), quotedString(entity));
}

// The chunk plan joins on an unqualified rowid, so the chunk table has none of its own.
QString chunkDefinition(const QString& entity, const QString& attribute)
{
    // The primary key keeps chunks ordered by first rowid, so the one that may hold a given row is
    // found by a seek. The chunk size is not part of this text: readers must go by the stored
    // ranges, not assume 64 rows.
    return QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3 INTEGER NOT NULL, %4 TEXT NOT NULL) WITHOUT ROWID")
        .arg(quotedIdentifier(SearchSideTables::chunkTableName(entity, attribute)), quotedIdentifier(SearchSideTables::firstRowid),
             quotedIdentifier(SearchSideTables::lastRowid), quotedIdentifier(SearchSideTables::joinedValues));
}

// The copy's "rowid" column is its rowid: the copy's rows keep the identifiers of the entity's.
QString columnsDefinition(const EntityDescription& entity, const QStringList& copied)
{
    QStringList columns{QStringLiteral("rowid INTEGER PRIMARY KEY")};
    for (const QString& attribute : copied) {
        // Repeating the declared type gives the copy the same column affinity, so comparisons and
        // sorting behave as on the entity. It also ties the definition to the type: if the
        // entity's type differs, detect() no longer accepts the copy.
        const QString type = entity.declaredTypes.value(attribute);
        columns << (type.isEmpty() ? quotedIdentifier(attribute) : quotedIdentifier(attribute) + QLatin1Char(' ') + type);
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedIdentifier(SearchSideTables::columnsTableName(entity.name)), columns.join(QStringLiteral(", ")));
}

bool exec(sqlite3* db, const QString& sql, QString* error)
{
    // The UTF-8 buffer is a temporary that lives until the call returns. The message is read at
    // once, before another call on this connection can replace it.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    if (error) *error = QString::fromUtf8(sqlite3_errmsg(db));
    return false;
}

// The first column of the query's first row, or nothing (and the reason in error).
std::optional<qint64> integer(sqlite3* db, const QString& sql, QString* error)
{
    // Here error must not be null, unlike in exec(): it is written on every failure. A valid query
    // that ends without a row or an error reports "no row".
    StoreStatement statement(db, sql);
    if (statement.step()) return statement.columnInteger(0);
    *error = statement.isValid() && statement.error().isEmpty() ? QStringLiteral("no row") : statement.error();
    return std::nullopt;
}

} // namespace

QString SearchSideTables::trigramTableName(const QString& entity, const QString& attribute)
{
    return entity + QLatin1Char('_') + attribute + QStringLiteral("_trigram");
}

QString SearchSideTables::chunkTableName(const QString& entity, const QString& attribute)
{
    return entity + QLatin1Char('_') + attribute + QStringLiteral("_chunks");
}

QString SearchSideTables::columnsTableName(const QString& entity) { return entity + QStringLiteral("_searchColumns"); }

bool SearchSideTables::drop(sqlite3* db, QString* error) const
{
    // Stops at the first failure, so later tables may remain. The narrow copy is named by entity
    // alone: dropping the tables of one searched attribute also removes the copy used with another
    // attribute of that entity. SQLite drops the copy's indexes along with it.
    for (const QString& table : {trigramTableName(entity, attribute), chunkTableName(entity, attribute), columnsTableName(entity)})
        if (!exec(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(quotedIdentifier(table)), error)) return false;
    return true;
}

// Chunks are cut by row count, not by rowid value: rows are numbered from 1 in rowid order and
// (number - 1) / 64 is the chunk, so 130 rows give chunks of 64, 64 and 2 even when rowids have
// gaps. Values are joined by line feeds; a term with a line feed may match across two rows, which
// only lets a chunk through to the exact row tests. No transaction is opened here, so without one
// from the caller a failure midway leaves the work done so far.
bool SearchSideTables::build(sqlite3* db, QString* error) const
{
    // Names are checked against the live schema before anything is dropped, so a wrong attribute
    // leaves the existing tables in place.
    const EntityDescription described = StoreSchema::describe(db, entity);
    for (const QString& name : QStringList{attribute} + copiedAttributes) {
        if (!described.hasAttribute(name)) {
            if (error) *error = QStringLiteral("The entity \"%1\" has no attribute \"%2\".").arg(entity, name);
            return false;
        }
    }
    if (!drop(db, error)) return false;
    const QString table = quotedIdentifier(entity);
    const QString column = quotedIdentifier(attribute);
    const QString trigram = quotedIdentifier(trigramTableName(entity, attribute));
    QStringList copied;
    for (const QString& name : copiedAttributes) copied << quotedIdentifier(name);
    // The same list names the target and the source columns of the copy, which keeps each value in
    // its own column.
    const QString copiedList = copied.join(QStringLiteral(", "));
    // A missing value adds an empty line: it matches nothing, and the row is still in its chunk.
    const QString chunks = QStringLiteral(
        "INSERT INTO %1 (%2, %3, %4) SELECT min(id), max(id), group_concat(COALESCE(%5, ''), char(10)) FROM"
        " (SELECT rowid AS id, %5, (row_number() OVER (ORDER BY rowid) - 1) / %6 AS chunk FROM %7 ORDER BY rowid) GROUP BY chunk")
        .arg(quotedIdentifier(chunkTableName(entity, attribute)), quotedIdentifier(firstRowid), quotedIdentifier(lastRowid), quotedIdentifier(joinedValues), column)
        .arg(rowsPerChunk)
        .arg(table);
    const QString copy = columnsTableName(entity);
    // The order matters and the first failure ends the chain: each table must exist before it is
    // filled, 'rebuild' reads the entity's text into the index, and 'optimize' then merges the
    // index into one compact structure.
    const bool built = exec(db, trigramDefinition(entity, attribute), error)
        && exec(db, QStringLiteral("INSERT INTO %1(%1) VALUES('rebuild')").arg(trigram), error)
        && exec(db, QStringLiteral("INSERT INTO %1(%1) VALUES('optimize')").arg(trigram), error)
        && exec(db, columnsDefinition(described, copiedAttributes), error)
        && exec(db, QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3 ORDER BY rowid").arg(quotedIdentifier(copy), copiedList, table), error)
        && exec(db, chunkDefinition(entity, attribute), error) && exec(db, chunks, error);
    if (!built) return false;
    // A copied attribute the entity indexes is indexed in the copy too: a search within one group
    // then reads that group's rows, not every row of the copy.
    QStringList indexed;
    {
        // Each index yields one row per indexed column, so count(*) = 1 keeps single-column
        // indexes and min() just picks that one name; an index on two columns is passed over. The
        // inner block ends the statement before the CREATE INDEX statements change the schema.
        StoreStatement statement(db, QStringLiteral("SELECT min(ii.name) FROM pragma_index_list(?1) AS il, pragma_index_info(il.name) AS ii"
                                                    " GROUP BY il.name HAVING count(*) = 1"));
        statement.bind({entity});
        while (statement.step()) indexed << statement.column(0).toString();
    }
    // These indexes are made after the rows are in, so each is built once instead of being updated
    // row by row. detect() does not look at them.
    for (const QString& name : copiedAttributes) {
        if (!indexed.contains(name)) continue;
        const QString index = quotedIdentifier(copy + QLatin1Char('_') + name);
        if (!exec(db, QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(index, quotedIdentifier(copy), quotedIdentifier(name)), error)) return false;
    }
    return true;
}

QStringList SearchSideTables::problems(sqlite3* db) const
{
    QStringList problems;
    QString error;
    const QString table = quotedIdentifier(entity);
    const QString column = quotedIdentifier(attribute);
    const auto rows = integer(db, QStringLiteral("SELECT count(*) FROM %1").arg(table), &error);
    // The later checks compare with this count, so without it there is nothing to report against.
    // After this point a failed check adds its line and the others still run.
    if (!rows) return {QStringLiteral("cannot count the rows: %1").arg(error)};

    // The index keeps one size record per row it holds.
    const auto indexed = integer(db, QStringLiteral("SELECT count(*) FROM %1").arg(quotedIdentifier(trigramTableName(entity, attribute) + QStringLiteral("_docsize"))), &error);
    // The count is taken from the index's own size table because an FTS5 table with external
    // content reads its rows from the entity, and would seem complete even when the index is not.
    if (!indexed) problems.append(QStringLiteral("no trigram index: %1").arg(error));
    else if (*indexed != *rows) problems.append(QStringLiteral("the trigram index holds %1 of %2 rows").arg(*indexed).arg(*rows));

    const QString copy = quotedIdentifier(columnsTableName(entity));
    QStringList same;
    // IS treats two nil values as equal, where = would report such a row as stale.
    for (const QString& name : copiedAttributes) same << QStringLiteral("c.%1 IS e.%1").arg(quotedIdentifier(name));
    // Counts the rows whose copy has the same rowid and equal values; the next query counts the
    // copy's rows alone. Both are needed: if one of 10 entity rows is deleted after a build, 9
    // rows still agree with 9, and only the copy's total of 10 shows the leftover.
    const auto copied = integer(db, QStringLiteral("SELECT count(*) FROM %1 e JOIN %2 c ON c.rowid = e.rowid WHERE %3")
                                        .arg(table, copy, same.isEmpty() ? QStringLiteral("1") : same.join(QStringLiteral(" AND "))), &error);
    const auto copies = integer(db, QStringLiteral("SELECT count(*) FROM %1").arg(copy), &error);
    if (!copied || !copies) problems.append(QStringLiteral("no search columns: %1").arg(error));
    else if (*copied != *rows || *copies != *rows)
        problems.append(QStringLiteral("the search columns hold %1 rows, %2 of %3 as in %4").arg(*copies).arg(*copied).arg(*rows).arg(entity));

    const QString chunks = quotedIdentifier(chunkTableName(entity, attribute));
    const QString first = quotedIdentifier(firstRowid);
    const QString last = quotedIdentifier(lastRowid);
    // lag() supplies the last rowid of the preceding chunk. Chunks 1 to 64 and 60 to 130 count as
    // one overlap, since 64 >= 60. The first chunk has no predecessor, so that comparison is NULL
    // and does not count.
    const auto overlapping = integer(db, QStringLiteral(
        "SELECT count(*) FROM (SELECT %2, %3, lag(%3) OVER (ORDER BY %2) AS previous FROM %1) WHERE %3 < %2 OR previous >= %2")
        .arg(chunks, first, last), &error);
    // The chunk with the greatest first rowid not above the row's is the only candidate when
    // ranges are disjoint: for rowid 70 and chunks starting at 1 and 65, it is the second. It must
    // reach the rowid and hold the value. A nil value becomes '', which instr() finds at position
    // 1, so such a row needs only the range.
    const auto unchunked = integer(db, QStringLiteral(
        "SELECT count(*) FROM %1 e WHERE NOT EXISTS (SELECT 1 FROM (SELECT %4, %5 FROM %2 WHERE %3 <= e.rowid ORDER BY %3 DESC LIMIT 1)"
        " WHERE %4 >= e.rowid AND instr(%5, COALESCE(e.%6, '')) > 0)")
        .arg(table, chunks, first, last, quotedIdentifier(joinedValues), column), &error);
    if (!overlapping || !unchunked) problems.append(QStringLiteral("no search chunks: %1").arg(error));
    else {
        if (*overlapping > 0) problems.append(QStringLiteral("%1 search chunks overlap or are out of order").arg(*overlapping));
        if (*unchunked > 0) problems.append(QStringLiteral("%1 rows are in no search chunk holding their search string").arg(*unchunked));
    }
    return problems;
}

void SearchSideTables::detect(const QList<StoreTable>& tables, QHash<QString, EntityDescription>& entities)
{
    QHash<QString, QString> definitions;
    for (const StoreTable& table : tables) definitions.insert(table.name, table.sql);
    QSet<QString> sideTables;
    for (auto it = entities.begin(); it != entities.end(); ++it) {
        EntityDescription& entity = it.value();
        for (const QString& attribute : std::as_const(entity.attributes)) {
            // A missing table gives an empty text here, which equals no definition. The index is
            // only marked on the entity, not queued for removal like the two plain tables.
            if (definitions.value(trigramTableName(entity.name, attribute)) == trigramDefinition(entity.name, attribute))
                entity.trigramIndexedAttributes << attribute;
            const QString chunks = chunkTableName(entity.name, attribute);
            if (definitions.value(chunks) == chunkDefinition(entity.name, attribute)) {
                entity.chunkedAttributes << attribute;
                sideTables.insert(chunks);
            }
        }
        const QString copy = columnsTableName(entity.name);
        const auto copyEntity = entities.constFind(copy);
        // The copy is itself listed among the entities as long as it is an ordinary table, and its
        // declared rowid column comes first. An entity without attributes yields an empty name and
        // is skipped.
        if (copyEntity == entities.constEnd() || copyEntity->attributes.value(0) != QLatin1String("rowid")) continue;
        // The copied columns are read back from the schema, since no configured list is available
        // here; rebuilding the definition from them then confirms types and order.
        const QStringList copied = copyEntity->attributes.mid(1);
        if (std::all_of(copied.cbegin(), copied.cend(), [&](const QString& a) { return entity.hasAttribute(a); })
            && definitions.value(copy) == columnsDefinition(entity, copied)) {
            entity.columnsTable = copy;
            entity.columnsTableAttributes = copied;
            sideTables.insert(copy);
        }
    }
    // Removal waits until the loop is over: erasing inside it could invalidate the iterator, and
    // the outcome would depend on the hash's order.
    for (const QString& table : std::as_const(sideTables)) entities.remove(table);
}

} // namespace platform
