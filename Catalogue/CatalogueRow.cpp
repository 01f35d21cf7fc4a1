/*
 * Supplies the column names of the EntityItem table as one shared list. CatalogueRow takes its
 * fields from the schema macro, whereas these names are spelled out by hand, so a column change
 * has to be made in both places.
 */
#include "Catalogue/CatalogueRow.h"

namespace catalogue {

const QStringList& CatalogueRow::columnNames()
{
    // Built on the first call; later calls return a reference to the same list.
    static const QStringList names = {
        QStringLiteral("name"), QStringLiteral("symbol"), QStringLiteral("joinedUnicodes"), QStringLiteral("searchString"),
        QStringLiteral("groupRawValue"), QStringLiteral("sfSymbolName"), QStringLiteral("imageName"), QStringLiteral("isInvisible"),
        QStringLiteral("needsSerifs"), QStringLiteral("excludedFromSearch"), QStringLiteral("unicodesData"), QStringLiteral("decimalsData"),
        QStringLiteral("htmlHexsData"), QStringLiteral("htmlDecimalsData"), QStringLiteral("htmlEntitiesData"), QStringLiteral("swiftsData"),
        QStringLiteral("utf8ValuesData"), QStringLiteral("utf16ValuesData"), QStringLiteral("utf32ValuesData"), QStringLiteral("commentsData"),
    };
    return names;
}

} // namespace catalogue
