#pragma once
// An entity as the store file defines it: a table and its real columns. Every
// name a fetch uses is checked against this before it reaches SQL.
#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

struct EntityDescription {
    QString name;
    QStringList attributes;                     // in the table's column order
    QHash<QString, QString> declaredTypes;      // attribute -> declared SQL type
    // The search side tables the store holds for the entity (SearchSideTables.h): the attributes
    // with a trigram index, the narrow copy and what it holds, the attributes with chunks.
    QStringList trigramIndexedAttributes;
    QString columnsTable;
    QStringList columnsTableAttributes;
    QStringList chunkedAttributes;

    bool hasAttribute(const QString& attribute) const { return attributes.contains(attribute); }
};

} // namespace platform
