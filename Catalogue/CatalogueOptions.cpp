/*
 * Turns the command line into a set of input paths and an output folder. parse starts from
 * defaults, applies folder options in a first pass and single-file options in a second, then
 * rejects combinations that cannot work. Paths are composed here but not opened or checked, so a
 * wrong folder passes parse without an error. defaults and parse share the two folder helpers,
 * which keeps the file names below a folder in one place.
 */
#include "Catalogue/CatalogueOptions.h"

#include <QDir>

namespace catalogue {

namespace {

void setUnicodeFolder(CatalogueOptions& options, const QString& folder)
{
    // filePath just joins strings: a folder of "/data" gives "/data/Blocks.txt" and
    // "/data/emoji/emoji-test.txt", whether or not they exist.
    const QDir dir(folder);
    options.unicodeData = dir.filePath(QStringLiteral("UnicodeData.txt"));
    options.blocks = dir.filePath(QStringLiteral("Blocks.txt"));
    options.namesList = dir.filePath(QStringLiteral("NamesList.txt"));
    options.nameAliases = dir.filePath(QStringLiteral("NameAliases.txt"));
    options.derivedCoreProperties = dir.filePath(QStringLiteral("DerivedCoreProperties.txt"));
    // The ".bz2" ending matters, because InputFile::read decides by it whether to decompress. A
    // folder with the unpacked text needs --unihan-readings as well.
    options.unihanReadings = dir.filePath(QStringLiteral("Unihan_Readings.txt.bz2"));
    options.emojiTest = dir.filePath(QStringLiteral("emoji/emoji-test.txt"));
}

// Replaces both annotation folders at once, so a folder given singly has to be assigned after this
// call to survive.
void setCldrFolder(CatalogueOptions& options, const QString& folder)
{
    const QDir dir(folder);
    options.annotationsFolder = dir.filePath(QStringLiteral("annotations"));
    options.derivedAnnotationsFolder = dir.filePath(QStringLiteral("annotationsDerived"));
}

} // namespace

CatalogueOptions CatalogueOptions::defaults()
{
    CatalogueOptions options;
    setUnicodeFolder(options, QStringLiteral("/usr/share/unicode"));
    setCldrFolder(options, QStringLiteral("/usr/share/unicode/cldr/common"));
#ifdef GLYPHARY_CATALOGUE_DATA_DIR
    // Set only in builds that define the data folder. Elsewhere the path stays empty and parse
    // insists on --html-entities.
    options.htmlEntities = QDir(QStringLiteral(GLYPHARY_CATALOGUE_DATA_DIR)).filePath(QStringLiteral("html5-entities.tsv"));
#endif
    // Without --output the output folder is the current directory.
    options.outputFolder = QStringLiteral(".");
    return options;
}

QString CatalogueOptions::usage()
{
    return QStringLiteral(
        "usage: glyphary-catalogue --output FOLDER [options]\n"
        "  --unicode-folder FOLDER      UnicodeData.txt, Blocks.txt, NamesList.txt, NameAliases.txt,\n"
        "                               DerivedCoreProperties.txt, Unihan_Readings.txt.bz2, emoji/emoji-test.txt\n"
        "  --cldr-folder FOLDER         annotations/ and annotationsDerived/ with en, de, fr, it, es .xml\n"
        "  --unicode-data FILE  --blocks FILE  --names-list FILE  --name-aliases FILE\n"
        "  --derived-core-properties FILE  --unihan-readings FILE (.bz2 or text)  --emoji-test FILE\n"
        "  --annotations FOLDER  --derived-annotations FOLDER\n"
        "  --html-entities FILE         lines 'name;<tab>U+XXXX'\n"
        "  --symbols FILE               optional lines 'U+XXXXXX<tab>symbol.name[<tab>Display Name]'\n"
        "  --symbolic-icons FOLDER      optional icon theme (/usr/share/icons/Adwaita): its *-symbolic icons\n"
        "                               become the symbols, sorted by name from U+100000 on (not with --symbols)\n");
}

std::optional<CatalogueOptions> CatalogueOptions::parse(const QStringList& arguments, QString* error)
{
    CatalogueOptions options = defaults();
    // Maps each single-path option to the member it fills, so one loop serves them all. A new
    // option of this kind needs an entry here and a line in usage.
    const QList<std::pair<QString, QString CatalogueOptions::*>> files = {
        {QStringLiteral("--unicode-data"), &CatalogueOptions::unicodeData},
        {QStringLiteral("--blocks"), &CatalogueOptions::blocks},
        {QStringLiteral("--names-list"), &CatalogueOptions::namesList},
        {QStringLiteral("--name-aliases"), &CatalogueOptions::nameAliases},
        {QStringLiteral("--derived-core-properties"), &CatalogueOptions::derivedCoreProperties},
        {QStringLiteral("--unihan-readings"), &CatalogueOptions::unihanReadings},
        {QStringLiteral("--emoji-test"), &CatalogueOptions::emojiTest},
        {QStringLiteral("--annotations"), &CatalogueOptions::annotationsFolder},
        {QStringLiteral("--derived-annotations"), &CatalogueOptions::derivedAnnotationsFolder},
        {QStringLiteral("--html-entities"), &CatalogueOptions::htmlEntities},
        {QStringLiteral("--symbols"), &CatalogueOptions::symbols},
        {QStringLiteral("--symbolic-icons"), &CatalogueOptions::symbolicIcons},
        {QStringLiteral("--output"), &CatalogueOptions::outputFolder},
    };
    // Folder options first, so that single-file options given anywhere override them.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        // "--blocks /tmp/B.txt --unicode-folder /data" ends with blocks at "/tmp/B.txt" and the
        // other Unicode files below "/data", because the second pass writes last. The bound i + 1
        // leaves a trailing option without a value for that pass to report.
        if (arguments[i] == QLatin1String("--unicode-folder")) setUnicodeFolder(options, arguments[i + 1]);
        if (arguments[i] == QLatin1String("--cldr-folder")) setCldrFolder(options, arguments[i + 1]);
    }
    // Arguments are strict option and value pairs, hence the step of two. An empty list is valid
    // and yields the defaults, subject to the checks below.
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const QString& option = arguments[i];
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("option '%1' needs a value").arg(option);
            return std::nullopt;
        }
        // Already applied in the first pass; without this skip they would be reported as unknown.
        if (option == QLatin1String("--unicode-folder") || option == QLatin1String("--cldr-folder")) continue;
        bool known = false;
        for (const auto& [name, member] : files) {
            if (option != name) continue;
            // A repeated option overwrites its earlier value, so the last one wins.
            options.*member = arguments[i + 1];
            known = true;
        }
        if (!known) {
            *error = QStringLiteral("unknown option '%1'").arg(option);
            return std::nullopt;
        }
    }
    // Tested after both passes, so the order of the two options does not matter. An empty value
    // counts as not given, and leaving out both is accepted.
    if (!options.symbols.isEmpty() && !options.symbolicIcons.isEmpty()) {
        *error = QStringLiteral("give either a symbol list (--symbols) or an icon theme (--symbolic-icons), not both");
        return std::nullopt;
    }
    // Catches a build without a default table as well as an explicitly empty value.
    if (options.htmlEntities.isEmpty()) {
        *error = QStringLiteral("no HTML entity table given (--html-entities)");
        return std::nullopt;
    }
    return options;
}

} // namespace catalogue
