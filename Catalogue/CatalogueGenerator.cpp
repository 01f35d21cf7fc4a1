/*
 * Runs the whole generation: load the inputs, build the rows, write them, read the file back and
 * check it. The first failure ends the run with a report that carries an exit code, 1 for inputs
 * and 2 for output. A catalogue that fails to write or to pass the checks is deleted, so the
 * output folder keeps only one that passed. summary() turns a report into text and needs nothing
 * else.
 */
#include "Catalogue/CatalogueGenerator.h"

#include "Catalogue/CatalogueBuilder.h"
#include "Catalogue/CatalogueChecker.h"
#include "Catalogue/CatalogueDatabase.h"
#include "Glyphary/Schema/EntityGroupTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>

namespace catalogue {

namespace {

// The remaining fields keep their defaults, so a failed report has no counts to show.
CatalogueReport failure(int code, const QString& error)
{
    CatalogueReport report;
    report.exitCode = code;
    report.error = error;
    return report;
}

} // namespace

CatalogueReport CatalogueGenerator::run(const CatalogueOptions& options)
{
    QElapsedTimer timer;
    timer.start();
    // Changes the default for the whole process and is not restored, so text formatted through the
    // default locale does not depend on the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QString error;
    UnicodeCharacterDatabase database;
    // The chain stops at the first loader that fails, so the error text belongs to that file.
    if (!database.loadNameAliases(options.nameAliases, &error) || !database.loadUnicodeData(options.unicodeData, &error)
        || !database.loadBlocks(options.blocks, &error) || !database.loadNamesList(options.namesList, &error)
        || !database.loadDerivedCoreProperties(options.derivedCoreProperties, &error)
        || !database.loadUnihanDefinitions(options.unihanReadings, &error))
        return failure(1, error);
    EmojiTestFile emoji;
    if (!emoji.load(options.emojiTest, &error)) return failure(1, error);
    std::array<CldrAnnotations, 5> annotations;
    for (size_t i = 0; i < annotations.size(); ++i) {
        // The index ties the array to the language list: entry 3 loads "it.xml" from both folders
        // into the same object.
        const QString file = CatalogueBuilder::languages()[qsizetype(i)] + QStringLiteral(".xml");
        if (!annotations[i].load(QDir(options.annotationsFolder).filePath(file), &error)
            || !annotations[i].load(QDir(options.derivedAnnotationsFolder).filePath(file), &error))
            return failure(1, error);
    }
    HtmlEntityTable entities;
    if (!entities.load(options.htmlEntities, &error)) return failure(1, error);
    SymbolList symbols;
    // Both symbol sources are optional and fill the same list. With both paths empty, the list
    // adds no rows to the symbol group.
    if (!options.symbols.isEmpty() && !symbols.load(options.symbols, &error)) return failure(1, error);
    if (!options.symbolicIcons.isEmpty() && !symbols.loadIconTheme(options.symbolicIcons, &error)) return failure(1, error);

    CatalogueBuilder builder(database, emoji, annotations, entities, symbols);
    const std::vector<CatalogueRow> rows = builder.build();
    if (!CatalogueDatabase::write(options.outputFolder, rows, &error)) {
        CatalogueDatabase::remove(options.outputFolder);
        return failure(2, error);
    }
    const QString path = CatalogueDatabase::databasePath(options.outputFolder);
    // The checks run on what the file returns, not on the rows in memory, so losses while writing
    // or decoding show up too.
    const auto written = CatalogueDatabase::read(path, &error);
    QStringList problems = written ? CatalogueChecker::problems(*written) : QStringList{error};
    if (written) problems += CatalogueDatabase::searchIndexProblems(path);
    // If reading failed, the list already holds the error, so the test stops before it touches the
    // missing rows. A differing row count is a fault even when each row read is sound.
    if (!problems.isEmpty() || written->size() != rows.size()) {
        CatalogueDatabase::remove(options.outputFolder);
        // Caps the message: 25 problems give 20 lines and "... and 5 more".
        QStringList shown = problems.mid(0, 20);
        if (problems.size() > shown.size()) shown.append(QStringLiteral("... and %1 more").arg(problems.size() - shown.size()));
        // Nothing to show here means the contents passed and only the counts differ, so the rows
        // read back do exist.
        if (shown.isEmpty()) shown.append(QStringLiteral("%1 rows built, %2 read back").arg(rows.size()).arg(written->size()));
        return failure(2, QStringLiteral("the written catalogue '%1' is broken:\n%2").arg(path, shown.join(u'\n')));
    }

    CatalogueReport report;
    report.rowCount = qsizetype(rows.size());
    // A group gets its entry with its first row, so the size of this map is the number of groups
    // that have rows.
    for (const CatalogueRow& row : rows) ++report.rowsPerGroup[row.groupRawValue];
    report.blocksLeftOut = builder.blocksLeftOut();
    report.groupsWithoutBlock = builder.groupsWithoutBlock();
    // Measured after the connections are closed; a file that is absent adds 0.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) report.bytesOnDisk += QFileInfo(path + suffix).size();
    report.milliseconds = timer.elapsed();
    return report;
}

QString CatalogueGenerator::summary(const CatalogueReport& report)
{
    QStringList lines;
    lines.append(QStringLiteral("catalogue: %1 rows in %2 groups, %3 bytes, %4 ms")
                     .arg(report.rowCount)
                     .arg(report.rowsPerGroup.size())
                     .arg(report.bytesOnDisk)
                     .arg(report.milliseconds));
    const qint32 emojiGroup = platform::entityGroups::rawValueOf::glypharyEmojis;
    const qint32 symbolGroup = platform::entityGroups::rawValueOf::supplementaryPrivateUseAreaB;
    // value() returns 0 for a group without rows and leaves the report unchanged.
    lines.append(QStringLiteral("catalogue: %1 emoji rows, %2 symbol rows").arg(report.rowsPerGroup.value(emojiGroup)).arg(report.rowsPerGroup.value(symbolGroup)));
    lines.append(QStringLiteral("catalogue: %1 blocks of the character database left out: %2")
                     .arg(report.blocksLeftOut.size())
                     .arg(report.blocksLeftOut.join(QStringLiteral(", "))));
    if (!report.groupsWithoutBlock.isEmpty())
        lines.append(QStringLiteral("catalogue: %1 listed blocks missing from the character database").arg(report.groupsWithoutBlock.size()));
    return lines.join(u'\n');
}

} // namespace catalogue
