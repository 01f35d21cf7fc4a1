/*
 * Writes the store files the widget tests read: a good one, one that is no database and one with
 * another schema. The good one takes its table from the catalogue's own column list and its
 * content from the rows passed in. catalogueRows() and expectedPicks() belong together: a changed
 * row may need a changed pick.
 */
#include "WidgetFixture.h"

#include "Glyphary/Schema/EntityItemTable.h"

#include <QFile>
#include <sqlite3.h>

namespace widgettests {
namespace {
// A null variant becomes SQL NULL, a string UTF-8 text, and other values 64-bit integers.
void bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (value.isNull()) {
        sqlite3_bind_null(statement, index);
    } else if (value.typeId() == QMetaType::QString) {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs because text is gone before
        // the statement is stepped.
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(statement, index, value.toLongLong());
    }
}
} // namespace

std::vector<Row> catalogueRows()
{
    const QVariant none;
    return {
        // Runewick: every group but 113, 115, 258 and 259.
        {"Latin Capital Letter A", "A", "U+0041", 0},
        {"Greek Small Letter Alpha", "\u03B1", "U+03B1", 7},
        {"No-Break Space", none, "U+00A0", 1},
        {"Latin Small Letter B", "b", "U+0062", 0, false, true},
        {"Latin Small Letter C", "c", "U+0063", 0, true, false},
        // Code points no installed font has (unassigned in the Greek block): never picked.
        {"Greek Hole 0378", "\u0378", "U+0378", 7},
        {"Greek Hole 0379", "\u0379", "U+0379", 7},
        {"CJK Ideograph Extension A", "\u3400", "U+3400", 113},
        {"CJK Ideograph", "\u4E00", "U+4E00", 115},
        // Sigilwick: 258 only.
        {"Starred", QString::fromUcs4(U"\U00100004"), "U+100004", 258, false, false, "starred-symbolic"},
        {"Folder", QString::fromUcs4(U"\U00100001"), "U+100001", 258, true, false, "folder-symbolic"},
        // Smilewick: 259 without "Flag" and "Cross".
        {"Grinning Face", QString::fromUcs4(U"\U0001F600"), "U+1F600", 259},
        {"Flag: Germany", QString::fromUcs4(U"\U0001F1E9\U0001F1EA"), "U+1F1E9 U+1F1EA", 259},
        {"flag in hole", "\u26F3", "U+26F3", 259},
        {"Cross Mark", "\u274C", "U+274C", 259},
        {none, QString::fromUcs4(U"\U0001F601"), "U+1F601", 259},
        {"Smiling Face", "\u263A", none, 259},
        {"Hidden Emoji", QString::fromUcs4(U"\U0001F602"), "U+1F602", 259, false, true},
    };
}

// Worked out by hand from catalogueRows(). "U+26F3" stays in although its name starts with "flag",
// as only the capitalised word is filtered out. An unknown widget name gives an empty list.
QStringList expectedPicks(const QString& widget)
{
    QStringList picks;
    if (widget == "runewick") picks = {"U+0041", "U+03B1", "U+00A0"};
    if (widget == "sigilwick") picks = {"U+100004"};
    if (widget == "smilewick") picks = {"U+1F600", "U+26F3", "U+1F601", "-"};
    picks.sort();
    return picks;
}

Container::Container() = default;

bool Container::writeStore(const std::vector<Row>& rows)
{
    // An earlier store would make CREATE TABLE fail, so each call starts from a new file.
    QFile::remove(storePath());
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(storePath()).constData(), &db) != SQLITE_OK) return false;
    QStringList definitions;
    for (const auto& column : platform::entityItem::columns)
        definitions << QString::fromLatin1(column.name) + " " + QString::fromLatin1(platform::entityItem::sqlDefinition(column.kind));
    const QByteArray create = ("CREATE TABLE EntityItem (" + definitions.join(", ") + ")").toUtf8();
    bool ok = sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    // If the table could not be made, nothing is prepared and insert stays null, which
    // sqlite3_finalize accepts.
    ok = ok && sqlite3_prepare_v2(db,
                   "INSERT INTO EntityItem (name, symbol, joinedUnicodes, groupRawValue, isInvisible, excludedFromSearch, sfSymbolName)"
                   " VALUES (?,?,?,?,?,?,?)", -1, &insert, nullptr) == SQLITE_OK;
    for (const Row& row : rows) {
        if (!ok) break;
        bind(insert, 1, row.name);
        bind(insert, 2, row.symbol);
        bind(insert, 3, row.joinedUnicodes);
        bind(insert, 4, row.groupRawValue);
        bind(insert, 5, int(row.isInvisible));
        bind(insert, 6, int(row.excludedFromSearch));
        bind(insert, 7, row.sfSymbolName);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        // A stepped statement must be reset before new values can be bound for the next row.
        sqlite3_reset(insert);
    }
    // Finalized before closing, because sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

// Opening for writing empties an existing store first, so the text is all the file holds.
bool Container::writeDamagedStore()
{
    QFile file(storePath());
    return file.open(QIODevice::WriteOnly) && file.write("not a database, only some text in its place") > 0;
}

// Doesn't remove an earlier file: where an EntityItem table already exists, CREATE TABLE fails and
// this returns false.
bool Container::writeForeignStore()
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(storePath()).constData(), &db) != SQLITE_OK) return false;
    const bool ok = sqlite3_exec(db, "CREATE TABLE EntityItem (title TEXT); INSERT INTO EntityItem VALUES ('A');", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The folder path is captured by value, so the functions don't point into the Container. The
// folder itself is still deleted with it, so the Container must outlive whatever reads the store.
widgets::WidgetStorage::Environment Container::environment() const
{
    const QString folder = path();
    return {[folder] { return std::optional<QString>(folder); }, [](const QString&) {}};
}

} // namespace widgettests
