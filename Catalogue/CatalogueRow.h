#pragma once
// One row of the catalogue's EntityItem table, every value in its stored form.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace catalogue {

struct CatalogueRow {
    QString name;
    QString symbol;
    QString joinedUnicodes;
    QString searchString;
    qint32 groupRawValue = 0;
    QString sfSymbolName;  // null when the row is no symbol
    QString imageName;     // always null
    bool isInvisible = false;
    bool needsSerifs = false;
    bool excludedFromSearch = false;
    QString unicodesData;
    QString decimalsData;
    QString htmlHexsData;
    QString htmlDecimalsData;
    QString htmlEntitiesData;
    QString swiftsData;
    QString utf8ValuesData;
    QString utf16ValuesData;
    QString utf32ValuesData;
    QString commentsData;

    // The table's columns, named as the entity's attributes, in the order above.
    static const QStringList& columnNames();
};

} // namespace catalogue
