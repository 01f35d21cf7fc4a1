#include "Catalogue/CatalogueDatabase.h"

#include "Platform/Utf8.h"

#include "Catalogue/SearchIndex.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace catalogue {

namespace {

class Connection {
public:
    explicit Connection(const QString& path, int flags)
    {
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
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        *error = QStringLiteral("SQLite: '%1' failed: %2").arg(QString::fromUtf8(sql), message());
        return false;
    }

private:
    sqlite3* m_db = nullptr;
    int m_status = SQLITE_ERROR;
};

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

void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    if (text.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* statement, int index)
{
    if (sqlite3_column_type(statement, index) == SQLITE_NULL) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return platform::decodedUtf8(QByteArrayView(text, sqlite3_column_bytes(statement, index)));
}

} // namespace

QString CatalogueDatabase::databasePath(const QString& directory)
{
    return QDir(directory).filePath(QStringLiteral("Storage.sqlite"));
}

void CatalogueDatabase::remove(const QString& directory)
{
    const QString path = databasePath(directory);
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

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
    if (!db.exec("PRAGMA journal_mode=WAL", error)) return false;
    if (!db.exec("PRAGMA synchronous=OFF", error)) return false;

    const QStringList& columns = CatalogueRow::columnNames();
    QStringList definitions;
    for (const QString& column : columns) {
        if (column == QLatin1String("groupRawValue")) definitions.append(column + QStringLiteral(" INTEGER NOT NULL"));
        else if (column == QLatin1String("isInvisible") || column == QLatin1String("needsSerifs") || column == QLatin1String("excludedFromSearch"))
            definitions.append(column + QStringLiteral(" INTEGER NOT NULL DEFAULT 0"));
        else definitions.append(column + QStringLiteral(" TEXT"));
    }
    const QByteArray create = QStringLiteral("CREATE TABLE EntityItem (%1)").arg(definitions.join(QStringLiteral(", "))).toUtf8();
    if (!db.exec(create.constData(), error)) return false;
    if (!db.exec("BEGIN", error)) return false;

    QStringList placeholders;
    for (int i = 1; i <= columns.size(); ++i) placeholders.append(QStringLiteral("?%1").arg(i));
    Statement insert(db.handle(),
        QStringLiteral("INSERT INTO EntityItem (%1) VALUES (%2)").arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))));
    if (!insert.handle()) {
        *error = QStringLiteral("SQLite: cannot prepare the insert: %1").arg(db.message());
        return false;
    }
    sqlite3_stmt* s = insert.handle();
    for (const CatalogueRow& row : rows) {
        sqlite3_reset(s);
        bindText(s, 1, row.name);
        bindText(s, 2, row.symbol);
        bindText(s, 3, row.joinedUnicodes);
        bindText(s, 4, row.searchString);
        sqlite3_bind_int(s, 5, row.groupRawValue);
        bindText(s, 6, row.sfSymbolName);
        bindText(s, 7, row.imageName);
        sqlite3_bind_int(s, 8, row.isInvisible ? 1 : 0);
        sqlite3_bind_int(s, 9, row.needsSerifs ? 1 : 0);
        sqlite3_bind_int(s, 10, row.excludedFromSearch ? 1 : 0);
        bindText(s, 11, row.unicodesData);
        bindText(s, 12, row.decimalsData);
        bindText(s, 13, row.htmlHexsData);
        bindText(s, 14, row.htmlDecimalsData);
        bindText(s, 15, row.htmlEntitiesData);
        bindText(s, 16, row.swiftsData);
        bindText(s, 17, row.utf8ValuesData);
        bindText(s, 18, row.utf16ValuesData);
        bindText(s, 19, row.utf32ValuesData);
        bindText(s, 20, row.commentsData);
        if (sqlite3_step(s) != SQLITE_DONE) {
            *error = QStringLiteral("SQLite: inserting '%1' failed: %2").arg(row.joinedUnicodes, db.message());
            return false;
        }
    }
    if (!db.exec("CREATE INDEX EntityItem_groupRawValue ON EntityItem (groupRawValue)", error)) return false;
    if (!db.exec("CREATE INDEX EntityItem_joinedUnicodes ON EntityItem (joinedUnicodes)", error)) return false;
    if (!buildSearchIndex(db.handle())) {
        *error = QStringLiteral("SQLite: building the search index failed: %1").arg(db.message());
        return false;
    }
    if (!db.exec("COMMIT", error)) return false;
    if (!db.exec("PRAGMA wal_checkpoint(TRUNCATE)", error)) return false;
    return true;
}

QStringList CatalogueDatabase::searchIndexProblems(const QString& databasePath)
{
    Connection db(databasePath, SQLITE_OPEN_READONLY);
    if (!db.ok()) return {QStringLiteral("cannot open '%1': %2").arg(databasePath, db.message())};
    return catalogue::searchIndexProblems(db.handle());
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
    Statement select(db.handle(),
        QStringLiteral("SELECT %1 FROM EntityItem ORDER BY rowid").arg(CatalogueRow::columnNames().join(QStringLiteral(", "))));
    if (!select.handle()) {
        *error = QStringLiteral("cannot read the EntityItem table of '%1': %2").arg(databasePath, db.message());
        return std::nullopt;
    }
    std::vector<CatalogueRow> rows;
    sqlite3_stmt* s = select.handle();
    int status;
    while ((status = sqlite3_step(s)) == SQLITE_ROW) {
        CatalogueRow row;
        row.name = columnText(s, 0);
        row.symbol = columnText(s, 1);
        row.joinedUnicodes = columnText(s, 2);
        row.searchString = columnText(s, 3);
        row.groupRawValue = sqlite3_column_int(s, 4);
        row.sfSymbolName = columnText(s, 5);
        row.imageName = columnText(s, 6);
        row.isInvisible = sqlite3_column_int(s, 7) != 0;
        row.needsSerifs = sqlite3_column_int(s, 8) != 0;
        row.excludedFromSearch = sqlite3_column_int(s, 9) != 0;
        row.unicodesData = columnText(s, 10);
        row.decimalsData = columnText(s, 11);
        row.htmlHexsData = columnText(s, 12);
        row.htmlDecimalsData = columnText(s, 13);
        row.htmlEntitiesData = columnText(s, 14);
        row.swiftsData = columnText(s, 15);
        row.utf8ValuesData = columnText(s, 16);
        row.utf16ValuesData = columnText(s, 17);
        row.utf32ValuesData = columnText(s, 18);
        row.commentsData = columnText(s, 19);
        rows.push_back(std::move(row));
    }
    if (status != SQLITE_DONE) {
        *error = QStringLiteral("reading '%1' failed: %2").arg(databasePath, db.message());
        return std::nullopt;
    }
    return rows;
}

} // namespace catalogue
