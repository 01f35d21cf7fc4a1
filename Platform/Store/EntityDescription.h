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
    // A narrow copy of some attributes, rowid for rowid ("<entity>_searchColumns"): a fetch of
    // object identifiers that tests and sorts only by these attributes reads it instead of the table.
    QString columnsTable;
    QStringList columnsTableAttributes;
    // Attributes whose values are also stored joined for runs of consecutive rows
    // ("<entity>_<attribute>_chunks": firstRowid, lastRowid, joinedValues), so a short
    // substring test can skip every run that cannot hold a match.
    QStringList chunkedAttributes;

    bool hasAttribute(const QString& attribute) const { return attributes.contains(attribute); }
};

// The side table that indexes one text attribute for substring search.
inline QString trigramIndexTableName(const QString& entity, const QString& attribute)
{
    return entity + QLatin1Char('_') + attribute + QStringLiteral("_trigram");
}


// The narrow copy of the attributes a search tests.
inline QString columnsTableName(const QString& entity)
{
    return entity + QStringLiteral("_searchColumns");
}

// The joined values of one text attribute for runs of consecutive rows.
inline QString chunkTableName(const QString& entity, const QString& attribute)
{
    return entity + QLatin1Char('_') + attribute + QStringLiteral("_chunks");
}

} // namespace platform
