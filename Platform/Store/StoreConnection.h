#pragma once
// One SQLite connection to a store file, with the entities its schema defines.
// Each context owns its own connection; a connection is used by one thread at a time.
// Every connection maps the file into memory and has the SQL function
// store_contains(haystack, needle): instr(haystack, needle) > 0 as 0 or 1, never NULL,
// and the collation store_code_points, which orders "U+XXXX" texts by the numbers they name.
#include "Platform/Store/EntityDescription.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class StoreConnection {
public:
    // Opens an existing file; never creates one. Nothing (and the reason in error, SQLite's
    // primary result code in *resultCode: SQLITE_NOTADB, SQLITE_CORRUPT, SQLITE_IOERR...) on failure.
    static std::shared_ptr<StoreConnection> open(const QString& path, bool readOnly, QString* error, int* resultCode = nullptr);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    sqlite3* handle() const { return m_db; }
    QString path() const { return m_path; }
    bool isReadOnly() const { return m_readOnly; }
    const EntityDescription* entity(const QString& name) const;
    QStringList entityNames() const { return m_entities.keys(); }
    QString lastError() const;

private:
    StoreConnection(sqlite3* db, QString path, bool readOnly);
    bool readSchema(QString* error);
    sqlite3* m_db;
    QString m_path;
    bool m_readOnly;
    QHash<QString, EntityDescription> m_entities;
};

// A prepared statement with bound parameters; finalised when it goes out of scope.
class StoreStatement {
public:
    StoreStatement(const StoreConnection& connection, const QString& sql);
    StoreStatement(sqlite3* db, const QString& sql);
    ~StoreStatement();
    StoreStatement(const StoreStatement&) = delete;
    StoreStatement& operator=(const StoreStatement&) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    QString error() const { return m_error; }
    bool bind(const QList<QVariant>& values);
    // Next row; false at the end or on an error (then error() is set).
    bool step();
    int columnCount() const;
    QVariant column(int index) const;
    qint64 columnInteger(int index) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_error;
};

// "name" with embedded quotes doubled; only for names already checked against the schema.
QString quotedIdentifier(const QString& name);

} // namespace platform
