/*
 * Gives the catalogue tests the paths of the built stores, the generator and the fixture, fixed at
 * compile time by two build macros, and a reader that turns each result row into one string.
 * Problems come back as text in place of a result, so a failed comparison shows them next to the
 * expected value.
 */
#pragma once
// Reads a generated catalogue with plain SQL, as any SQLite client would.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <sqlite3.h>

namespace catalogue_test {

inline QString fixtureCatalogue()
{
    return QStringLiteral(GLYPHARY_BINARY_DIR "/share/glyphary-fixture/Storage.sqlite");
}

inline QString fullCatalogue()
{
    return QStringLiteral(GLYPHARY_BINARY_DIR "/share/glyphary/Storage.sqlite");
}

inline QString generator()
{
    return QStringLiteral(GLYPHARY_BINARY_DIR "/bin/glyphary-catalogue");
}

inline QString fixtureFolder()
{
    return QStringLiteral(GLYPHARY_SOURCE_DIR "/tests/Catalogue/fixtures");
}

// Owns its connection, so it cannot be copied: two owners would close the same handle.
class SqlReader {
public:
    explicit SqlReader(const QString& path)
    {
        // Read-only: a read-write connection would remove the -wal and -shm files when it closes.
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~SqlReader() { sqlite3_close(m_db); }
    SqlReader(const SqlReader&) = delete;
    SqlReader& operator=(const SqlReader&) = delete;

    // Every row of the query, its columns joined by "|"; a bound text parameter when given.
    QStringList rows(const QString& sql, const QString& parameter = {}) const
    {
        QStringList out;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) return {QStringLiteral("SQL error")};
        const QByteArray bound = parameter.toUtf8();
        // A null string means no parameter, while an empty one is bound as empty text. A
        // placeholder left unbound reads as NULL in SQLite.
        if (!parameter.isNull()) sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // NULL is spelled out so that it differs from empty text. Other values are read
                // with their byte length, so a NUL character inside does not cut them short.
                if (sqlite3_column_type(statement, i) == SQLITE_NULL) columns.append(QStringLiteral("NULL"));
                else columns.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)), sqlite3_column_bytes(statement, i)));
            }
            out.append(columns.join(u'|'));
        }
        sqlite3_finalize(statement);
        return out;
    }
    QString value(const QString& sql, const QString& parameter = {}) const
    {
        // Gives the whole first row, so a query for several columns still returns them joined.
        const QStringList all = rows(sql, parameter);
        return all.isEmpty() ? QStringLiteral("<none>") : all.first();
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace catalogue_test
