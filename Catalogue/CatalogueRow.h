#pragma once
// One row of the catalogue's EntityItem table, every value in its stored form: a field per
// column of Glyphary/Schema/EntityItemTable.h (text and JSON as QString, null for NULL).
#include "Glyphary/Schema/EntityItemTable.h"

#include <QString>
#include <QtGlobal>

namespace catalogue {

template <platform::entityItem::ColumnKind kind>
struct StoredValue {
    using Type = QString;
};
template <>
struct StoredValue<platform::entityItem::ColumnKind::integer> {
    using Type = qint32;
};
template <>
struct StoredValue<platform::entityItem::ColumnKind::boolean> {
    using Type = bool;
};

struct CatalogueRow {
#define CATALOGUE_ROW_FIELD(column, kind) StoredValue<platform::entityItem::ColumnKind::kind>::Type column{};
    PLATFORM_ENTITY_ITEM_COLUMNS(CATALOGUE_ROW_FIELD)
#undef CATALOGUE_ROW_FIELD
};

} // namespace catalogue
