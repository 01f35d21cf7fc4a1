#pragma once
// Checks a written catalogue: every text form decodes as a JSON string array,
// every comment list as comment records, every row's search string holds its
// own searchable code points and glyph and every row's group is a collection group.
#include "Catalogue/CatalogueRow.h"

#include <QStringList>
#include <vector>

namespace catalogue {

class CatalogueChecker {
public:
    // One line per fault found, naming the row; empty when the catalogue is sound.
    static QStringList problems(const std::vector<CatalogueRow>& rows);
    static QStringList rowProblems(const CatalogueRow& row);
};

} // namespace catalogue
