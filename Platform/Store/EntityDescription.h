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
    // Attributes with a case-sensitive FTS5 trigram side table ("<entity>_<attribute>_trigram").
    QStringList trigramIndexedAttributes;

    bool hasAttribute(const QString& attribute) const { return attributes.contains(attribute); }
};

// The side table that indexes one text attribute for substring search.
inline QString trigramIndexTableName(const QString& entity, const QString& attribute)
{
    return entity + QLatin1Char('_') + attribute + QStringLiteral("_trigram");
}

} // namespace platform
