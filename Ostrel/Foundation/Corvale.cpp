#include "Ostrel/Foundation/Corvale.h"

#include "Platform/Log.h"
#include "Platform/StringTables.h"
#include "Platform/UserDefaults.h"

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "Corvale");
    return log;
}

constexpr const char* kMarker = "___not_localized";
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

QStringList Corvale::frameworkBundleCandidates() { return platform::Bundle::packageBundleCandidates(); }

std::optional<platform::Bundle> Corvale::locateFrameworkBundle(const QStringList& candidates)
{
    return platform::Bundle::locatePackageBundle(QStringLiteral("Ostrel_Ostrel"), candidates);
}

platform::Bundle Corvale::requireFrameworkBundle(const QStringList& candidates)
{
    return platform::Bundle::requirePackageBundle(QStringLiteral("Ostrel_Ostrel"), candidates, logger());
}

const platform::Bundle& frameworkBundle()
{
    static const platform::Bundle bundle = Corvale::requireFrameworkBundle(Corvale::frameworkBundleCandidates());
    return bundle;
}

QString localized(const QString& key, Corvale::LocalizationTable table, const platform::Bundle* bundle, const QString& /*comment*/,
    const QString& specificLanguageCode)
{
    const platform::Bundle& source = bundle ? *bundle : frameworkBundle();
    const QString marker = key + QString::fromLatin1(kMarker);
    const QString common = Corvale::rawValue(Corvale::LocalizationTable::common);

    const QString currentFolder = platform::StringTables::currentLanguageFolder(source);
    const QString fallback = table == Corvale::LocalizationTable::common
        ? marker
        : platform::StringTables::lookup(currentFolder, common, key).value_or(marker);

    if (specificLanguageCode.isEmpty())
        return platform::StringTables::lookup(currentFolder, Corvale::rawValue(table), key).value_or(fallback);

    // A named language is looked for in the framework bundle only.
    const QString languageFolder = platform::StringTables::languageFolder(frameworkBundle(), specificLanguageCode);
    if (languageFolder.isEmpty()) return marker;
    return platform::StringTables::lookup(languageFolder, Corvale::rawValue(table), key).value_or(fallback);
}

} // namespace ostrel
