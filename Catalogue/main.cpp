// glyphary-catalogue: builds the read-only character catalogue from the Unicode
// character database, the emoji test file and the CLDR annotations.
#include "Catalogue/CatalogueGenerator.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

// Results and help go to standard output, failures to standard error. The exit status is 0 on
// success or help, 64 for a command line that does not parse, and otherwise the report's own code.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = app.arguments().mid(1);
    // Help is answered before parsing, so it wins even when another argument would be rejected.
    if (arguments.contains(QLatin1String("--help"))) {
        out << catalogue::CatalogueOptions::usage();
        return 0;
    }
    QString error;
    const auto options = catalogue::CatalogueOptions::parse(arguments, &error);
    if (!options) {
        err << "glyphary-catalogue: " << error << "\n" << catalogue::CatalogueOptions::usage();
        return 64;
    }
    const catalogue::CatalogueReport report = catalogue::CatalogueGenerator::run(*options);
    if (report.exitCode != 0) {
        err << "glyphary-catalogue: " << report.error << "\n";
        return report.exitCode;
    }
    out << catalogue::CatalogueGenerator::summary(report) << "\n";
    return 0;
}
