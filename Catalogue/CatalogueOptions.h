#pragma once
// The generator's input files and output folder, from the command line;
// every input defaults to Debian's Unicode and CLDR packages.
#include <QString>
#include <QStringList>
#include <optional>

namespace catalogue {

struct CatalogueOptions {
    QString unicodeData;
    QString blocks;
    QString namesList;
    QString nameAliases;
    QString derivedCoreProperties;
    QString unihanReadings;
    QString emojiTest;
    QString annotationsFolder;         // holds en.xml, de.xml, fr.xml, it.xml, es.xml
    QString derivedAnnotationsFolder;  // the same for the derived annotations
    QString htmlEntities;
    QString symbols;        // optional
    QString symbolicIcons;  // optional, an icon theme folder; not with `symbols`
    QString outputFolder;

    // Debian's files under /usr/share/unicode; the HTML table beside the generator's sources.
    static CatalogueOptions defaults();
    // Arguments without the program name; nothing with `error` set on an unknown or incomplete option.
    static std::optional<CatalogueOptions> parse(const QStringList& arguments, QString* error);
    static QString usage();
};

} // namespace catalogue
