/*
 * Stores catalogue rows in an SQLite file and loads them again. Table definition, insert, select,
 * binding and reading all follow one column list from the schema, so their order agrees without
 * being repeated here. write() starts from an empty folder entry, fills table, indexes and search
 * tables in one transaction and then empties the write-ahead log into the main file. Two small
 * owner classes close the connection and finalize statements on each return path.
 */
#include "Catalogue/CatalogueDatabase.h"

#include "Glyphary/Schema/EntityItemTable.h"
#include "Platform/Utf8.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace catalogue {

namespace {

// Owns the handle, and copying is disabled because two owners would close it twice. Callers check
// ok() before using it.
class Connection {
public:
    explicit Connection(const QString& path, int flags)
    {
        // SQLite normally hands out a handle even when opening fails, which is why message() can
        // still ask it for the reason and the destructor closes it regardless of the status.
        m_status = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    }
    ~Connection() { sqlite3_close(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return m_status == SQLITE_OK; }
    sqlite3* handle() const { return m_db; }
    QString message() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory"); }
    bool exec(const char* sql, QString* error)
    {
        // The message has to be fetched before another call on this connection replaces it.
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        *error = QStringLiteral("SQLite: '%1' failed: %2").arg(QString::fromUtf8(sql), message());
        return false;
    }

private:
    sqlite3* m_db = nullptr;
    int m_status = SQLITE_ERROR;
};

// A failed prepare leaves the handle null, so callers test it first; finalizing null does nothing.
// Declare a statement after its connection: it is then destroyed earlier, and sqlite3_close()
// refuses to close while statements are still open.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql) { sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* handle() const { return m_statement; }

private:
    sqlite3_stmt* m_statement = nullptr;
};

void bindValue(sqlite3_stmt* statement, int index, const QString& text)
{
    // A null string is stored as NULL and an empty one as empty text, and reading keeps the two
    // apart.
    if (text.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the buffer dies when
    // this function returns.
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}
void bindValue(sqlite3_stmt* statement, int index, qint32 number) { sqlite3_bind_int(statement, index, number); }
void bindValue(sqlite3_stmt* statement, int index, bool flag) { sqlite3_bind_int(statement, index, flag ? 1 : 0); }

void readValue(sqlite3_stmt* statement, int index, QString& text)
{
    if (sqlite3_column_type(statement, index) == SQLITE_NULL) {
        text = QString();
        return;
    }
    // The text is fetched before its length, since fetching may convert the value and the byte
    // count must describe the converted form.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    text = platform::decodedUtf8(QByteArrayView(bytes, sqlite3_column_bytes(statement, index)));
}
void readValue(sqlite3_stmt* statement, int index, qint32& number) { number = sqlite3_column_int(statement, index); }
void readValue(sqlite3_stmt* statement, int index, bool& flag) { flag = sqlite3_column_int(statement, index) != 0; }

} // namespace

QString CatalogueDatabase::databasePath(const QString& directory)
{
    return QDir(directory).filePath(QStringLiteral("Storage.sqlite"));
}

// Files that do not exist are skipped silently. The companions have to go with the main file, as
// SQLite could otherwise take an old log for part of a new database.
void CatalogueDatabase::remove(const QString& directory)
{
    const QString path = databasePath(directory);
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

// On failure a partly written file may stay behind, and the caller has to call remove(). An open
// transaction is rolled back when the connection closes.
bool CatalogueDatabase::write(const QString& directory, const std::vector<CatalogueRow>& rows, QString* error)
{
    if (!QDir().mkpath(directory)) {
        *error = QStringLiteral("cannot create the output folder '%1'").arg(directory);
        return false;
    }
    remove(directory);
    const QString path = databasePath(directory);
    Connection db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db.ok()) {
        *error = QStringLiteral("cannot create '%1': %2").arg(path, db.message());
        return false;
    }
    // Keep the -wal and -shm files when the connection closes: the catalogue ships as all three.
    int persist = 1;
    sqlite3_file_control(db.handle(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    // This and the next setting must come before BEGIN, because SQLite does not change either
    // inside a transaction.
    if (!db.exec("PRAGMA journal_mode=WAL", error)) return false;
    // SQLite no longer waits for data to reach the disk. A power cut could damage the file, but
    // write() creates it anew each time.
    if (!db.exec("PRAGMA synchronous=OFF", error)) return false;

    namespace table = platform::entityItem;
    const QStringList columns = table::columnNames();
    QStringList definitions;
    for (const table::Column& column : table::columns)
        definitions.append(QLatin1String(column.name) + QLatin1Char(' ') + QLatin1String(table::sqlDefinition(column.kind)));
    const QByteArray create = QStringLiteral("CREATE TABLE %1 (%2)").arg(table::entityName, definitions.join(QStringLiteral(", "))).toUtf8();
    if (!db.exec(create.constData(), error)) return false;
    // One transaction spans the rows, the indexes and the search tables; otherwise each insert
    // would be a commit of its own.
    if (!db.exec("BEGIN", error)) return false;

    QStringList placeholders;
    // Placeholders count from ?1, matching the index that the binding calls use.
    for (int i = 1; i <= columns.size(); ++i) placeholders.append(QStringLiteral("?%1").arg(i));
    Statement insert(db.handle(),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table::entityName, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))));
    if (!insert.handle()) {
        *error = QStringLiteral("SQLite: cannot prepare the insert: %1").arg(db.message());
        return false;
    }
    sqlite3_stmt* s = insert.handle();
    for (const CatalogueRow& row : rows) {
        // A statement that has been stepped must be reset before it accepts new values. Old
        // bindings survive a reset, but each column is bound again below.
        sqlite3_reset(s);
        int index = 0;
// The type of the row's field picks the bindValue() overload, so the kind is not needed. The index
// is raised before use because bind positions start at 1.
#define CATALOGUE_BIND(column, kind) bindValue(s, ++index, row.column);
        PLATFORM_ENTITY_ITEM_COLUMNS(CATALOGUE_BIND)
#undef CATALOGUE_BIND
        if (sqlite3_step(s) != SQLITE_DONE) {
            *error = QStringLiteral("SQLite: inserting '%1' failed: %2").arg(row.joinedUnicodes, db.message());
            return false;
        }
    }
    // Creating the indexes after the inserts builds each in one pass instead of updating it row by
    // row.
    for (const QString& column : table::indexedColumns) {
        const QByteArray index = QStringLiteral("CREATE INDEX %1_%2 ON %1 (%2)").arg(table::entityName, column).toUtf8();
        if (!db.exec(index.constData(), error)) return false;
    }
    QString indexError;
    if (!table::searchSideTables().build(db.handle(), &indexError)) {
        *error = QStringLiteral("SQLite: building the search index failed: %1").arg(indexError);
        return false;
    }
    if (!db.exec("COMMIT", error)) return false;
    // Has to follow COMMIT, since a checkpoint cannot run inside a transaction. It moves the log's
    // content into the main file and cuts the log to zero bytes.
    if (!db.exec("PRAGMA wal_checkpoint(TRUNCATE)", error)) return false;
    return true;
}

QStringList CatalogueDatabase::searchIndexProblems(const QString& databasePath)
{
    Connection db(databasePath, SQLITE_OPEN_READONLY);
    if (!db.ok()) return {QStringLiteral("cannot open '%1': %2").arg(databasePath, db.message())};
    return platform::entityItem::searchSideTables().problems(db.handle());
}

std::optional<std::vector<CatalogueRow>> CatalogueDatabase::read(const QString& databasePath, QString* error)
{
    if (!QFile::exists(databasePath)) {
        *error = QStringLiteral("no catalogue at '%1'").arg(databasePath);
        return std::nullopt;
    }
    Connection db(databasePath, SQLITE_OPEN_READONLY);
    if (!db.ok()) {
        *error = QStringLiteral("cannot open '%1': %2").arg(databasePath, db.message());
        return std::nullopt;
    }
    // Names the columns in schema order, which the reading macro below depends on.
    Statement select(db.handle(),
        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(platform::entityItem::columnNames().join(QStringLiteral(", ")), platform::entityItem::entityName));
    if (!select.handle()) {
        *error = QStringLiteral("cannot read the EntityItem table of '%1': %2").arg(databasePath, db.message());
        return std::nullopt;
    }
    std::vector<CatalogueRow> rows;
    sqlite3_stmt* s = select.handle();
    int status;
    while ((status = sqlite3_step(s)) == SQLITE_ROW) {
        CatalogueRow row;
        int index = 0;
// Result columns count from 0, unlike bind positions, so the index is raised after use.
#define CATALOGUE_READ(column, kind) readValue(s, index++, row.column);
        PLATFORM_ENTITY_ITEM_COLUMNS(CATALOGUE_READ)
#undef CATALOGUE_READ
        rows.push_back(std::move(row));
    }
    // The loop ends on anything that is not a row. Only SQLITE_DONE means the table was read to
    // its end; after an error the rows read so far are discarded.
    if (status != SQLITE_DONE) {
        *error = QStringLiteral("reading '%1' failed: %2").arg(databasePath, db.message());
        return std::nullopt;
    }
    return rows;
}

} // namespace catalogue
