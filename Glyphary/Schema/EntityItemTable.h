#pragma once
// The catalogue's "EntityItem" table as the generator writes it and the application reads it:
// one line per column, in the table's order, with its name (the attribute's, the generator's
// field's and the application's accessor's) and its kind:
//   text     TEXT; nothing when NULL (sfSymbolName is NULL for every row that is no symbol,
//            imageName for every row)
//   data     TEXT holding JSON (a string array, or the comments' list), read as its UTF-8 bytes
//   integer  INTEGER NOT NULL
//   boolean  INTEGER NOT NULL DEFAULT 0; NULL and 0 read as false
#include "Platform/Store/SearchSideTables.h"
#include "Platform/Store/StoreRow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#define PLATFORM_ENTITY_ITEM_COLUMNS(X) \
    X(name, text)                       \
    X(symbol, text)                     \
    X(joinedUnicodes, text)             \
    X(searchString, text)               \
    X(groupRawValue, integer)           \
    X(sfSymbolName, text)               \
    X(imageName, text)                  \
    X(isInvisible, boolean)             \
    X(needsSerifs, boolean)             \
    X(excludedFromSearch, boolean)      \
    X(unicodesData, data)               \
    X(decimalsData, data)               \
    X(htmlHexsData, data)               \
    X(htmlDecimalsData, data)           \
    X(htmlEntitiesData, data)           \
    X(swiftsData, data)                 \
    X(utf8ValuesData, data)             \
    X(utf16ValuesData, data)            \
    X(utf32ValuesData, data)            \
    X(commentsData, data)

namespace platform::entityItem {

inline constexpr QLatin1String entityName{"EntityItem"};

enum class ColumnKind { text, data, integer, boolean };

struct Column {
    const char* name;
    ColumnKind kind;
};

inline constexpr Column columns[] = {
#define PLATFORM_ENTITY_ITEM_COLUMN(column, kind) {#column, ColumnKind::kind},
    PLATFORM_ENTITY_ITEM_COLUMNS(PLATFORM_ENTITY_ITEM_COLUMN)
#undef PLATFORM_ENTITY_ITEM_COLUMN
};

// The column's definition in CREATE TABLE.
constexpr const char* sqlDefinition(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::integer: return "INTEGER NOT NULL";
    case ColumnKind::boolean: return "INTEGER NOT NULL DEFAULT 0";
    case ColumnKind::text:
    case ColumnKind::data: break;
    }
    return "TEXT";
}

inline QStringList columnNames()
{
    QStringList names;
    for (const Column& column : columns) names << QString::fromLatin1(column.name);
    return names;
}

// The columns with an index of their own (a group's rows, a row by its code points).
inline const QStringList indexedColumns{QStringLiteral("groupRawValue"), QStringLiteral("joinedUnicodes")};

// The search group's substring test on searchString, with the row tests it comes with.
inline SearchSideTables searchSideTables()
{
    return {entityName, QStringLiteral("searchString"),
            {QStringLiteral("excludedFromSearch"), QStringLiteral("groupRawValue"), QStringLiteral("searchString")}};
}

// A column's value as the application reads it from a fetched row.
template <ColumnKind kind>
struct ColumnValue;
template <>
struct ColumnValue<ColumnKind::text> {
    using Type = std::optional<QString>;
    static Type read(const StoreRow& row, const QString& column) { return row.string(column); }
};
template <>
struct ColumnValue<ColumnKind::data> {
    using Type = std::optional<QByteArray>;
    static Type read(const StoreRow& row, const QString& column) { return row.data(column); }
};
template <>
struct ColumnValue<ColumnKind::integer> {
    using Type = qint32;
    static Type read(const StoreRow& row, const QString& column) { return static_cast<qint32>(row.integer(column).value_or(0)); }
};
template <>
struct ColumnValue<ColumnKind::boolean> {
    using Type = bool;
    static Type read(const StoreRow& row, const QString& column) { return row.boolean(column); }
};

} // namespace platform::entityItem
