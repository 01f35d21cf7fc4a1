#include "Ostrel/Foundation/Corvale.h"

#include "Platform/Log.h"
#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QTranslator>
#include <memory>
#include <vector>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "Corvale");
    return log;
}

constexpr const char* kBundleName = "Ostrel_Ostrel.bundle";
constexpr const char* kMarker = "___not_localized";
constexpr const char* kDevelopmentLanguage = "en";

struct Tables {
    std::vector<std::unique_ptr<QTranslator>> translators;
};

// Translators per language folder, loaded once.
const Tables& tablesIn(const QString& folder)
{
    static QMutex mutex;
    static QMap<QString, std::shared_ptr<Tables>> cache;
    QMutexLocker lock(&mutex);
    auto it = cache.find(folder);
    if (it != cache.end()) return **it;
    auto tables = std::make_shared<Tables>();
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(dir.filePath(file))) tables->translators.push_back(std::move(translator));
        else logger().error(platform::fmt("Unable to load string table '%s'", dir.filePath(file)));
    }
    cache.insert(folder, tables);
    return *tables;
}

// The comment is for translators only; it never changes which text is found.
std::optional<QString> lookup(const QString& folder, const QString& table, const QString& key)
{
    if (folder.isEmpty()) return std::nullopt;
    const QByteArray context = table.toUtf8();
    const QByteArray source = key.toUtf8();
    for (const auto& translator : tablesIn(folder).translators) {
        const QString text = translator->translate(context.constData(), source.constData(), nullptr);
        if (!text.isEmpty()) return text;
    }
    return std::nullopt;
}

QString folderOf(const platform::Bundle& bundle, const QString& language)
{
    const QString path = bundle.resourcePath() + "/" + language + ".lproj";
    return QFileInfo(path).isDir() ? path : QString();
}
} // namespace

QString Corvale::rawValue(LocalizationTable table)
{
    switch (table) {
    case LocalizationTable::color: return QStringLiteral("ColorLocalizable");
    case LocalizationTable::common: return QStringLiteral("CommonLocalizable");
    case LocalizationTable::updater: return QStringLiteral("UpdaterLocalizable");
    case LocalizationTable::hotKeys: return QStringLiteral("HotKeyLocalizable");
    case LocalizationTable::onboarding: return QStringLiteral("OnboardingLocalizable");
    case LocalizationTable::monitors: return QStringLiteral("MonitorLocalizable");
    case LocalizationTable::screenDevices: return QStringLiteral("ScreenDeviceLocalizable");
    case LocalizationTable::panels: return QStringLiteral("PanelLocalizable");
    case LocalizationTable::windows: return QStringLiteral("WindowLocalizable");
    case LocalizationTable::about: return QStringLiteral("AboutLocalizable");
    }
    return {};
}

std::optional<Corvale::LocalizationTable> Corvale::tableFromRawValue(const QString& rawValue)
{
    for (int i = 0; i <= int(LocalizationTable::about); ++i) {
        const auto table = static_cast<LocalizationTable>(i);
        if (Corvale::rawValue(table) == rawValue) return table;
    }
    return std::nullopt;
}

void Corvale::showNonLocalizedStrings(bool show)
{
    platform::UserDefaults::standard().set(QStringLiteral("NSShowNonLocalizedStrings"), show);
    logger().debug(platform::fmt("showNonLocalizedStrings '%s'", show));
}

QStringList Corvale::frameworkBundleCandidates()
{
    return {platform::Bundle::main().resourcePath(), platform::Bundle::codeBundle().resourcePath(), platform::Bundle::main().bundlePath()};
}

std::optional<platform::Bundle> Corvale::locateFrameworkBundle(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        if (!QFileInfo(candidate).isDir()) continue;
        if (auto bundle = platform::Bundle::open(candidate + "/" + kBundleName)) return bundle;
    }
    return std::nullopt;
}

platform::Bundle Corvale::requireFrameworkBundle(const QStringList& candidates)
{
    auto found = locateFrameworkBundle(candidates);
    if (!found) {
        logger().fault(QStringLiteral("unable to find bundle named Ostrel_Ostrel"));
        qFatal("unable to find bundle named Ostrel_Ostrel");
    }
    return *found;
}

const platform::Bundle& frameworkBundle()
{
    static const platform::Bundle bundle = Corvale::requireFrameworkBundle(Corvale::frameworkBundleCandidates());
    return bundle;
}

QString currentLanguageFolder(const platform::Bundle& bundle)
{
    // The user's languages in order of preference, then the development language.
    QStringList languages;
    for (const QString& name : QLocale().uiLanguages()) {
        QString code = name;
        code.replace(u'-', u'_');
        languages << code << code.section(u'_', 0, 0);
    }
    languages << QString::fromLatin1(kDevelopmentLanguage);
    for (const QString& language : languages)
        if (!folderOf(bundle, language).isEmpty()) return language;
    return {};
}

QString localized(const QString& key, Corvale::LocalizationTable table, const platform::Bundle* bundle, const QString& /*comment*/,
    const QString& specificLanguageCode)
{
    const platform::Bundle& source = bundle ? *bundle : frameworkBundle();
    const QString marker = key + QString::fromLatin1(kMarker);
    const QString common = Corvale::rawValue(Corvale::LocalizationTable::common);

    const QString currentFolder = folderOf(source, currentLanguageFolder(source));
    const QString fallback = table == Corvale::LocalizationTable::common
        ? marker
        : lookup(currentFolder, common, key).value_or(marker);

    if (specificLanguageCode.isEmpty())
        return lookup(currentFolder, Corvale::rawValue(table), key).value_or(fallback);

    // A named language is looked for in the framework bundle only.
    if (specificLanguageCode.contains(u'/') || specificLanguageCode.startsWith(u'.')) return marker;
    const QString languageFolder = folderOf(frameworkBundle(), specificLanguageCode);
    if (languageFolder.isEmpty()) return marker;
    return lookup(languageFolder, Corvale::rawValue(table), key).value_or(fallback);
}

} // namespace ostrel
