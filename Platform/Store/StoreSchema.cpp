#include "Platform/Store/StoreSchema.h"

#include "Platform/Store/SearchSideTables.h"
#include "Platform/Store/StoreConnection.h"

#include <QSet>

namespace platform {

std::optional<QList<StoreTable>> StoreSchema::list(sqlite3* db, QString* error)
{
    // A bare underscore in LIKE matches any character; escaped, it leaves a table named "sqlitex"
    // in the list.
    StoreStatement statement(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    QList<StoreTable> tables;
    while (statement.step()) {
        const QString sql = statement.column(1).toString();
        tables.append({statement.column(0).toString(), sql, sql.startsWith(QStringLiteral("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive)});
    }
    // step() also returns false on an error, so without this check a partly read list would pass
    // as complete.
    if (!statement.isValid() || !statement.error().isEmpty()) {
        *error = statement.error();
        return std::nullopt;
    }
    // An FTS5 table keeps its index in "<table>_data", "_idx", "_content", "_docsize" and "_config".
    QSet<QString> shadows;
    // All shadow names are collected before any table is removed, so the order of the tables
    // doesn't matter. A virtual table "notes" hides "notes_data".
    for (const StoreTable& table : std::as_const(tables)) {
        if (!table.isVirtual) continue;
        for (const char* suffix : {"_data", "_idx", "_content", "_docsize", "_config"}) shadows.insert(table.name + QLatin1String(suffix));
    }
    tables.removeIf([&](const StoreTable& table) { return shadows.contains(table.name); });
    return tables;
}

EntityDescription StoreSchema::describe(sqlite3* db, const QString& table)
{
    EntityDescription entity;
    entity.name = table;
    StoreStatement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(quotedIdentifier(table)));
    while (info.step()) {
        const QString column = info.column(1).toString();
        entity.attributes << column;
        entity.declaredTypes.insert(column, info.column(2).toString());
    }
    return entity;
}

std::optional<QHash<QString, EntityDescription>> StoreSchema::entities(sqlite3* db, QString* error)
{
    const auto tables = list(db, error);
    if (!tables) return std::nullopt;
    QHash<QString, EntityDescription> entities;
    for (const StoreTable& table : *tables) {
        if (table.isVirtual) continue;
        EntityDescription entity = describe(db, table.name);
        if (!entity.attributes.isEmpty()) entities.insert(table.name, entity);
    }
    // Gets the full list, including the virtual tables the loop skipped.
    SearchSideTables::detect(*tables, entities);
    return entities;
}

} // namespace platform
