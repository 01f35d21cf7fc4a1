#pragma once
// Reads every input, builds the rows, writes Storage.sqlite (+ -wal, -shm) and
// checks what it wrote. A missing or broken input, or a failed check, leaves no catalogue.
#include "Catalogue/CatalogueOptions.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace catalogue {

struct CatalogueReport {
    int exitCode = 0;  // 0 written and checked, 1 input error, 2 write or check failure
    QString error;
    qsizetype rowCount = 0;
    QMap<qint32, qsizetype> rowsPerGroup;
    QStringList blocksLeftOut;
    QStringList groupsWithoutBlock;
    qint64 milliseconds = 0;
    qint64 bytesOnDisk = 0;  // the three files together
};

class CatalogueGenerator {
public:
    // Builds with the English (United States) locale as the default, whatever the machine's.
    static CatalogueReport run(const CatalogueOptions& options);
    // The summary lines printed after a successful run.
    static QString summary(const CatalogueReport& report);
};

} // namespace catalogue
