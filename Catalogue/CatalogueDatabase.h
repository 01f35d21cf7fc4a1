#pragma once
// Writes the catalogue rows into an SQLite file with the EntityItem table
// (Glyphary/Schema/EntityItemTable.h), left in WAL mode with its -wal and -shm files
// kept, together with the search side tables (SearchSideTables.h), and reads them back.
#include "Catalogue/CatalogueRow.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace catalogue {

class CatalogueDatabase {
public:
    // Replaces "<directory>/Storage.sqlite" and its companions; false with `error` on any failure.
    static bool write(const QString& directory, const std::vector<CatalogueRow>& rows, QString* error);
    // Every row of the EntityItem table, in rowid order.
    static std::optional<std::vector<CatalogueRow>> read(const QString& databasePath, QString* error);
    // What the search side tables of the written file lack against its EntityItem rows.
    static QStringList searchIndexProblems(const QString& databasePath);
    static QString databasePath(const QString& directory);
    // Removes Storage.sqlite, -wal and -shm from the directory.
    static void remove(const QString& directory);
};

} // namespace catalogue
