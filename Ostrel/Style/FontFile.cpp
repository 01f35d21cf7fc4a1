/*
 * Loads a font file into the application's font database and returns a font of its first family at
 * the asked size, remembering the family by path.
 */
#include "Ostrel/Style/FontFile.h"

#include "Ostrel/Style/FontSpec.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace ostrel {

std::optional<QFont> fontFromFile(const QString& path, double pointSize)
{
    // A file is registered once; later calls reuse its family.
    static QMutex mutex;
    static QHash<QString, QString> families;
    // Held through registration, so two threads cannot add the same path twice.
    QMutexLocker lock(&mutex);
    auto it = families.constFind(path);
    if (it == families.constEnd()) {
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList found = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        // A failure is not remembered, so the next call tries the file again.
        if (found.isEmpty()) return std::nullopt;
        it = families.insert(path, found.first());
    }
    QFont font = fontOfSize(pointSize);
    font.setFamilies({*it});
    return font;
}

} // namespace ostrel
