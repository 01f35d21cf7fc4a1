#pragma once
// A catalogue entity: one character, emoji sequence or SF Symbol as a fetched
// row of "EntityItem", with read-only accessors for its attributes and the
// values the browser, inspector and grid derive from them. Rows are never
// created or changed by the application.
#include "Glyphary/Schema/EntityItemTable.h"
#include "Platform/Store/FetchRequest.h"
#include "Platform/Store/StoreRow.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace glyphary {

class EntityItem {
public:
    static inline const QString entityName = QString(platform::entityItem::entityName);

    EntityItem() = default;
    explicit EntityItem(platform::StoreRow row) : m_row(std::move(row)) {}

    // A request for every row of the entity: no predicate, order or limit.
    static platform::FetchRequest fetchRequest();

    bool isValid() const { return m_row.isValid(); }
    // The row's object identifier: equal for two fetches of the same row in one store.
    qint64 id() const { return m_row.objectID(); }
    const platform::StoreRow& row() const { return m_row; }

    // One accessor per column of Glyphary/Schema/EntityItemTable.h, named after it.
#define GLYPHARY_ENTITY_ITEM_ACCESSOR(column, kind) platform::entityItem::ColumnValue<platform::entityItem::ColumnKind::kind>::Type column() const;
    PLATFORM_ENTITY_ITEM_COLUMNS(GLYPHARY_ENTITY_ITEM_ACCESSOR)
#undef GLYPHARY_ENTITY_ITEM_ACCESSOR

    // The system font at this size, regular and standard width; in the serif design when needsSerifs.
    QFont font(qreal size) const;
    std::optional<QString> decimalsString() const;
    std::optional<QString> unicodeLabel() const;
    QList<QLocale::Language> commentLanguages() const;
    bool canShowIn3D() const;
    // Each snippet is nothing when the row has no SF Symbol name (NULL and empty alike).
    std::optional<QString> swiftUIImageCodeSnippet() const;
    std::optional<QString> uiImageCodeSnippet() const;
    std::optional<QString> nsImageCodeSnippetLabel() const;
    std::optional<QString> nsImageCodeSnippet() const;

    bool operator==(const EntityItem& other) const { return id() == other.id(); }

private:
    std::optional<QString> symbolSnippet(const QString& call, const QString& tail) const;
    platform::StoreRow m_row;
};

} // namespace glyphary
