#pragma once
// The lists of catalogue entities the application can show: four library groups,
// the 259 Unicode blocks the catalogue is organised by and the application's own
// emoji group. The raw value is what a catalogue row stores as its group number.
#include "Glyphary/Schema/EntityGroupTable.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <optional>

namespace glyphary {

// The cases and raw values are the lines of Glyphary/Schema/EntityGroupTable.h.
enum class EntityGroup : qint32 {
#define GLYPHARY_ENTITY_GROUP_CASE(caseName, rawValue, blockName) caseName = rawValue,
    PLATFORM_ENTITY_GROUPS(GLYPHARY_ENTITY_GROUP_CASE)
#undef GLYPHARY_ENTITY_GROUP_CASE
};

// init(rawValue:): -4 to 259 give a group, every other value none.
std::optional<EntityGroup> entityGroupFromRawValue(int rawValue);
qint32 rawValue(EntityGroup group);
// The case's name as written in the enumeration ("basicLatin").
QString caseName(EntityGroup group);

// Localised for the four library groups, fixed English for the names the
// word-splitting rule would spoil, derived from the case name for the rest.
QString title(EntityGroup group);
QString systemImageName(EntityGroup group);
QString emptyStateTitle(EntityGroup group);
QString searchPrompt(EntityGroup group);

// All 264 cases in declaration order, and the 260 collection groups (raw values 0 to 259).
const QList<EntityGroup>& entityGroupAllCases();
const QList<EntityGroup>& entityGroupCollectionGroups();

// The block's name as the Unicode character database writes it ("Latin-1 Supplement");
// nothing for the library groups and the emoji group.
std::optional<QString> unicodeBlockName(EntityGroup group);

inline size_t qHash(EntityGroup group, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<qint32>(group), seed);
}

} // namespace glyphary

template <>
struct std::hash<glyphary::EntityGroup> {
    size_t operator()(glyphary::EntityGroup group) const noexcept
    {
        return std::hash<qint32>()(static_cast<qint32>(group));
    }
};
