/*
 * Walks the two top folders of an icon theme, then their context folders, and collects symbolic
 * SVG files into a map sorted by name.
 */
#include "Platform/SymbolicIconFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

std::map<QString, QString> SymbolicIconFolder::icons(const QString& themeFolder)
{
    std::map<QString, QString> found;
    const QDir theme(themeFolder);
    for (const QString& top : {QStringLiteral("scalable"), QStringLiteral("symbolic")}) {
        const QDir sizeFolder(theme.filePath(top));
        for (const QString& context : sizeFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QDir contextFolder(sizeFolder.filePath(context));
            for (const QString& file : contextFolder.entryList({QStringLiteral("*-symbolic.svg")}, QDir::Files, QDir::Name)) {
                // Drops ".svg": "edit-copy-symbolic.svg" becomes "edit-copy-symbolic".
                const QString name = file.chopped(4);
                if (name.endsWith(QLatin1String("-rtl-symbolic")) || name.endsWith(QLatin1String("-ltr-symbolic"))) continue;
                // Keeps an existing entry, so a file under "scalable" wins over one of the same
                // name under "symbolic".
                found.try_emplace(name, contextFolder.filePath(file));
            }
        }
    }
    return found;
}

QStringList SymbolicIconFolder::installedThemeFolders()
{
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons/") + themeName(), QStandardPaths::LocateDirectory);
}

} // namespace platform
