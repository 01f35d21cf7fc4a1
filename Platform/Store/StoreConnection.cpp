/*
 * Opens a SQLite file as a ready connection and runs prepared statements on it. Opening checks the
 * path, sets up the handle with its SQL function and collation, and reads the schema last, so a
 * caller gets a connection only once its entities are loaded. A statement is prepared in its
 * constructor, then bound, stepped and read column by column while it stands on a row. Failures
 * are kept as text copied from the sqlite3 handle, because the next call on that handle can
 * overwrite its message.
 */
#include "Platform/Store/StoreConnection.h"

#include "Platform/Store/StoreSchema.h"
#include "Platform/Utf8.h"

#include <QFileInfo>
#include <cstring>
#include <string.h>
#include <sqlite3.h>

namespace platform {
// An identifier can't be a bound parameter, so it goes into the SQL text in this form: a"b becomes
// "a""b".
QString quotedIdentifier(const QString& name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

namespace {

// store_contains(haystack, needle): 1 when instr(haystack, needle) > 0, else 0 (NULL included).
// instr() asks for NUL-terminated text and so copies every value it reads; this reads the bytes
// in place and lets memmem find them. A text needle whose first byte starts a character can only
// match where instr looks (at a character start); one starting mid-character only at the start.
void containsFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // The types are read before any conversion: sqlite3_value_text may convert the value in place,
    // and the type reported after that is undefined.
    const int haystackType = sqlite3_value_type(arguments[0]);
    const int needleType = sqlite3_value_type(arguments[1]);
    if (haystackType == SQLITE_NULL || needleType == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    // In place only for UTF-8 stores: elsewhere a column's text bytes are not the needle's encoding.
    const bool inPlace = sqlite3_user_data(context) != nullptr;
    // A number has no stored bytes, so either call turns it into its decimal text: 1234 contains
    // 23.
    const auto bytes = [inPlace](sqlite3_value* value) {
        return static_cast<const char*>(inPlace || sqlite3_value_type(value) == SQLITE_BLOB ? sqlite3_value_blob(value)
                                                                                            : static_cast<const void*>(sqlite3_value_text(value)));
    };
    // The pointer is fetched before the size, because a conversion to text can change the length
    // and sqlite3_value_bytes must report the converted form.
    const char* haystack = bytes(arguments[0]);
    const int haystackSize = sqlite3_value_bytes(arguments[0]);
    const char* needle = bytes(arguments[1]);
    const int needleSize = sqlite3_value_bytes(arguments[1]);
    // An empty needle is found in every non-NULL haystack, even an empty one. This test comes
    // before the pointer test because SQLite returns a null pointer for a zero-length blob.
    if (needleSize == 0) {
        sqlite3_result_int(context, 1);
        return;
    }
    // From here on the haystack has at least needleSize bytes, which the memcmp below relies on.
    if (!haystack || !needle || needleSize > haystackSize) {
        sqlite3_result_int(context, 0);
        return;
    }
    const bool asText = !(haystackType == SQLITE_BLOB && needleType == SQLITE_BLOB);
    // Bytes 0x80 to 0xBF continue a UTF-8 character: 0xA9 & 0xC0 is 0x80. The needle A9 must not
    // match inside "é" (C3 A9), so only the start is compared. Two blobs skip this and match at
    // any byte.
    if (asText && (static_cast<unsigned char>(needle[0]) & 0xC0) == 0x80) {
        sqlite3_result_int(context, std::memcmp(haystack, needle, size_t(needleSize)) == 0 ? 1 : 0);
        return;
    }
    sqlite3_result_int(context, memmem(haystack, size_t(haystackSize), needle, size_t(needleSize)) ? 1 : 0);
}

// Reads "U+XXXX" tokens separated by spaces; stops at the first byte that is not of that shape.
struct CodePointReader {
    const unsigned char* bytes;
    int size;
    int position = 0;

    // On value, position has moved past the token; on other it stays at the token that failed,
    // with only the spaces before it skipped.
    enum class Step { value, end, other };
    Step next(quint32& value)
    {
        while (position < size && bytes[position] == ' ') ++position;
        if (position == size) return Step::end;
        // A token needs "U+" and at least one more byte, so a bare "U+" at the end is other.
        if (position + 2 >= size || (bytes[position] != 'U' && bytes[position] != 'u') || bytes[position + 1] != '+') return Step::other;
        int cursor = position + 2;
        quint32 number = 0;
        int digits = 0;
        // Eight hex digits fill exactly 32 bits, so number can't overflow; a ninth digit stops the
        // loop and makes the token other in the check below. For "1F" the number goes 1, then 1 *
        // 16 + 15 = 31.
        for (; cursor < size && digits < 8; ++cursor, ++digits) {
            const unsigned char c = bytes[cursor];
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else break;
            number = number * 16 + quint32(digit);
        }
        if (digits == 0 || (cursor < size && bytes[cursor] != ' ')) return Step::other;
        position = cursor;
        value = number;
        return Step::value;
    }
};

// With a common prefix the shorter text comes first. The test for common > 0 keeps memcmp from
// being called with a null pointer, which is undefined even for zero bytes.
int compareBytes(const unsigned char* a, int sizeA, const unsigned char* b, int sizeB)
{
    const int common = std::min(sizeA, sizeB);
    const int result = common > 0 ? std::memcmp(a, b, size_t(common)) : 0;
    if (result != 0) return result;
    return sizeA == sizeB ? 0 : (sizeA < sizeB ? -1 : 1);
}

// The store_code_points collation: "U+XXXX" sequences by their numbers, a shorter
// sequence before every longer one it begins; from the first token of another shape
// on, a text sorts after every number and by its bytes.
int compareCodePoints(void*, int sizeA, const void* a, int sizeB, const void* b)
{
    // U+FFFD against U+10000 compares 65533 with 65536 and gives -1, where bytes would put "1"
    // before "F". Leading zeros, digit case and extra spaces don't count, so "U+41" and "U+0041"
    // are equal here although their bytes differ.
    CodePointReader left{static_cast<const unsigned char*>(a), sizeA};
    CodePointReader right{static_cast<const unsigned char*>(b), sizeB};
    while (true) {
        quint32 valueA = 0;
        quint32 valueB = 0;
        // next() skips spaces even when it fails, so the starts are kept first; the comparison by
        // bytes then includes the spaces before the token.
        const int startA = left.position;
        const int startB = right.position;
        const auto stepA = left.next(valueA);
        const auto stepB = right.next(valueB);
        using Step = CodePointReader::Step;
        if (stepA == Step::value && stepB == Step::value) {
            if (valueA != valueB) return valueA < valueB ? -1 : 1;
            continue;
        }
        if (stepA == Step::end && stepB == Step::end) return 0;
        if (stepA == Step::end) return -1;
        if (stepB == Step::end) return 1;
        // A named number sorts before text of another shape; two such texts by their bytes.
        if (stepA == Step::value) return -1;
        if (stepB == Step::value) return 1;
        return compareBytes(left.bytes + startA, sizeA - startA, right.bytes + startB, sizeB - startB);
    }
}

// Any failure counts as not UTF-8, which makes containsFunction take the text conversion that
// works for every encoding.
bool isUtf8(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    bool utf8 = false;
    if (sqlite3_prepare_v2(db, "PRAGMA encoding", -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        utf8 = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "UTF-8") == 0;
    sqlite3_finalize(statement);
    return utf8;
}

} // namespace

std::shared_ptr<StoreConnection> StoreConnection::open(const QString& path, bool readOnly, QString* error, int* resultCode)
{
    int code = SQLITE_OK;
    // Reads code by reference, so code must be set before each call. The mask reduces an extended
    // code to its primary one: SQLITE_IOERR_READ, 266, becomes 10, SQLITE_IOERR.
    auto fail = [&](const QString& message) {
        if (error) *error = message;
        if (resultCode) *resultCode = code & 0xff;
        return std::shared_ptr<StoreConnection>();
    };
    const QFileInfo info(path);
    code = SQLITE_CANTOPEN;
    if (path.isEmpty() || !info.exists() || !info.isFile())
        return fail(QStringLiteral("The store file \"%1\" doesn't exist.").arg(path));

    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE, a file that disappears after the check above makes the open fail
    // instead of leaving a new empty store.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_FULLMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        code = rc;
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed. The message is copied first, since its memory belongs to the handle; db is null
        // only when SQLite couldn't allocate it.
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return fail(QStringLiteral("The store file \"%1\" couldn't be opened: %2").arg(path, message));
    }
    // Waits up to two seconds for another connection's lock before a call returns SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    // Reads map the file instead of copying pages: a scan of the search side tables then
    // costs no system calls, and every connection to the file shares the same pages.
    sqlite3_exec(db, "PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
    // The pointer value 1 is only a flag that containsFunction tests against null; it is never
    // dereferenced.
    sqlite3_create_function_v2(db, "store_contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               isUtf8(db) ? reinterpret_cast<void*>(1) : nullptr, containsFunction, nullptr, nullptr, nullptr);
    // Registered for UTF-8, so SQLite converts text of a UTF-16 store before compareCodePoints
    // sees it.
    sqlite3_create_collation_v2(db, "store_code_points", SQLITE_UTF8, nullptr, compareCodePoints, nullptr);
    sqlite3_extended_result_codes(db, 1);
    // The connection owns db from here, so the failure return below closes it through the
    // destructor. The constructor is private, which rules out std::make_shared.
    std::shared_ptr<StoreConnection> connection(new StoreConnection(db, path, readOnly));
    QString schemaError;
    if (!connection->readSchema(&schemaError)) {
        code = sqlite3_errcode(db);
        // A schema that reads but names no entity the store knows is no fault of SQLite's.
        if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) code = SQLITE_FORMAT;
        return fail(QStringLiteral("The store file \"%1\" couldn't be read: %2").arg(path, schemaError));
    }
    if (resultCode) *resultCode = SQLITE_OK;
    return connection;
}

StoreConnection::StoreConnection(sqlite3* db, QString path, bool readOnly) : m_db(db), m_path(std::move(path)), m_readOnly(readOnly) {}

// The v2 close puts off the real closing until the last statement is finalised, so a
// StoreStatement may outlive its connection.
StoreConnection::~StoreConnection() { sqlite3_close_v2(m_db); }

QString StoreConnection::lastError() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

// The result points into m_entities and must not be kept longer than the connection; an unknown
// name gives null.
const EntityDescription* StoreConnection::entity(const QString& name) const
{
    const auto it = m_entities.constFind(name);
    return it == m_entities.constEnd() ? nullptr : &it.value();
}

bool StoreConnection::readSchema(QString* error)
{
    auto entities = StoreSchema::entities(m_db, error);
    if (!entities) return false;
    m_entities = std::move(*entities);
    return true;
}

StoreStatement::StoreStatement(const StoreConnection& connection, const QString& sql) : StoreStatement(connection.handle(), sql) {}

// Only the first statement in sql is compiled; text after it is ignored. Empty SQL or a lone
// comment prepares without an error but leaves m_stmt null, so isValid() is the test to use.
StoreStatement::StoreStatement(sqlite3* db, const QString& sql) : m_db(db)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &m_stmt, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

StoreStatement::~StoreStatement() { sqlite3_finalize(m_stmt); }

// SQLite counts parameters from 1, so values.at(0) goes to the first one. Parameters without a
// value stay NULL, and a value too many fails with a range error. Nothing here resets the
// statement, so bind has to come before the first step().
bool StoreStatement::bind(const QList<QVariant>& values)
{
    if (!m_stmt) return false;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        const int index = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, index);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool: rc = sqlite3_bind_int64(m_stmt, index, v.toBool() ? 1 : 0); break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar: rc = sqlite3_bind_int64(m_stmt, index, v.toLongLong()); break;
            // SQLite integers are signed, so values above 2^63 - 1 keep their bits and are stored
            // as negative numbers.
            case QMetaType::ULongLong:
            case QMetaType::ULong: rc = sqlite3_bind_int64(m_stmt, index, static_cast<sqlite3_int64>(v.toULongLong())); break;
            case QMetaType::Float:
            case QMetaType::Double: rc = sqlite3_bind_double(m_stmt, index, v.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, because the local array is gone
                // before the statement runs.
                rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            // Strings and every type not listed above are bound as the text QVariant makes of
            // them.
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(m_stmt, index, text.constData(), static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            return false;
        }
    }
    return true;
}

bool StoreStatement::step()
{
    if (!m_stmt) return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return false;
}

int StoreStatement::columnCount() const { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }

// SQLite converts here, unlike in column(): NULL reads as 0 and the text "12ab" as 12.
qint64 StoreStatement::columnInteger(int index) const { return sqlite3_column_int64(m_stmt, index); }

QVariant StoreStatement::column(int index) const
{
    // The storage class of this one value decides the type, not the column's declared type, so
    // rows may differ in the same column.
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER: return QVariant::fromValue<qint64>(sqlite3_column_int64(m_stmt, index));
    case SQLITE_FLOAT: return sqlite3_column_double(m_stmt, index);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
        return decodedUtf8(QByteArrayView(text, sqlite3_column_bytes(m_stmt, index)));
    }
    case SQLITE_BLOB: {
        // QByteArray copies the bytes, which SQLite may free at the next step. An empty blob
        // arrives as a null pointer with size 0, which QByteArray accepts.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt, index));
        return QByteArray(bytes, sqlite3_column_bytes(m_stmt, index));
    }
    default: return {};
    }
}

} // namespace platform
