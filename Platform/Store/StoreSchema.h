#pragma once
// Reads what a store file's schema holds in three steps: list its tables, describe each
// plain table as an entity, and detect the search side tables among them (SearchSideTables),
// which are then no entities of their own.
#include "Platform/Store/EntityDescription.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

struct sqlite3;

namespace platform {

struct StoreTable {
    QString name;
    QString sql;  // the definition as the schema stores it
    bool isVirtual = false;
};

class StoreSchema {
public:
    // The file's tables, without SQLite's own and without the shadow tables of its FTS5 tables;
    // nothing (and the reason in error) on an SQLite error.
    static std::optional<QList<StoreTable>> list(sqlite3* db, QString* error);
    // The table's columns in order, with their declared types; no attributes for an unknown table.
    static EntityDescription describe(sqlite3* db, const QString& table);
    // Every plain table with columns, described, its side tables detected and left out.
    static std::optional<QHash<QString, EntityDescription>> entities(sqlite3* db, QString* error);
};

} // namespace platform
