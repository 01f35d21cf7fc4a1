/*
 * Picks a language folder inside a bundle's resources and reads translated texts from the Qt
 * Linguist files in it. The path that currentLanguageFolder or languageFolder returns is what
 * lookup takes, and an empty path passes through as "nothing found". The loaded translators live
 * in one process-wide cache keyed by the folder string.
 */
#include "Platform/StringTables.h"

#include "Platform/FolderListing.h"
#include "Platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QTranslator>
#include <memory>
#include <vector>

namespace platform {
namespace {
const Logger& logger()
{
    static const Logger log(subsystem::platformLayer, "StringTables");
    return log;
}

using Translators = std::vector<std::unique_ptr<QTranslator>>;

const Translators& translatorsIn(const QString& folder)
{
    static QMutex mutex;
    static QMap<QString, std::shared_ptr<Translators>> cache;
    QMutexLocker lock(&mutex);
    // The reference stays valid after the lock is released: entries are not removed, and each
    // vector sits behind its own shared pointer. A folder with no loadable file is cached too, so
    // files added later go unseen.
    if (auto it = cache.find(folder); it != cache.end()) return **it;
    auto loaded = std::make_shared<Translators>();
    const QDir dir(folder);
    for (const QString& file : entryNames(dir, {}, u".qm")) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(dir.filePath(file))) loaded->push_back(std::move(translator));
        else logger().error(fmt("Unable to load string table '%s'", dir.filePath(file)));
    }
    cache.insert(folder, loaded);
    return *loaded;
}
} // namespace

QString StringTables::languageFolder(const Bundle& bundle, const QString& language)
{
    // Refuses names that could lead out of the resource folder, such as "../x".
    if (language.isEmpty() || language.contains(u'/') || language.contains(u'\\') || language.startsWith(u'.')) return {};
    const QString path = bundle.resourcePath() + "/" + language + ".lproj";
    return QFileInfo(path).isDir() ? path : QString();
}

QString StringTables::currentLanguageFolder(const Bundle& bundle)
{
    QStringList languages;
    for (const QString& name : QLocale().uiLanguages()) {
        QString code = name;
        code.replace(u'-', u'_');
        // "pt-BR" is tried as "pt_BR", then as "pt".
        languages << code << code.section(u'_', 0, 0);
    }
    languages << QStringLiteral("en");
    for (const QString& language : languages)
        if (const QString folder = languageFolder(bundle, language); !folder.isEmpty()) return folder;
    return {};
}

std::optional<QString> StringTables::lookup(const QString& folder, const QString& table, const QString& key)
{
    if (folder.isEmpty()) return std::nullopt;
    const QByteArray context = table.toUtf8();
    const QByteArray source = key.toUtf8();
    for (const auto& translator : translatorsIn(folder)) {
        const QString text = translator->translate(context.constData(), source.constData(), nullptr);
        // An empty translation counts as missing, so the next file is asked.
        if (!text.isEmpty()) return text;
    }
    return std::nullopt;
}

} // namespace platform
