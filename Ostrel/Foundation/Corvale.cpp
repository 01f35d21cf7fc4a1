/*
 * Looks a key up in one string table, then in the common table, and finally answers with the key
 * plus a marker, so a caller gets some text in each case. Tables are addressed by the names in a
 * fixed enum table. The framework bundle is located on first use and then shared by later lookups,
 * including those that name a language.
 */
#include "Ostrel/Foundation/Corvale.h"

#include "Platform/EnumTable.h"
#include "Platform/Log.h"
#include "Platform/StringTables.h"

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "Corvale");
    return log;
}

constexpr const char* kMarker = "___not_localized";
} // namespace

namespace {
using Table = Corvale::LocalizationTable;
constexpr platform::EnumTable<Table, const char*, 10> tables{{
    {Table::color, "ColorLocalizable"},
    {Table::common, "CommonLocalizable"},
    {Table::updater, "UpdaterLocalizable"},
    {Table::hotKeys, "HotKeyLocalizable"},
    {Table::onboarding, "OnboardingLocalizable"},
    {Table::monitors, "MonitorLocalizable"},
    {Table::screenDevices, "ScreenDeviceLocalizable"},
    {Table::panels, "PanelLocalizable"},
    {Table::windows, "WindowLocalizable"},
    {Table::about, "AboutLocalizable"},
}};
static_assert(platform::isComplete(tables));
} // namespace

QString Corvale::rawValue(LocalizationTable table) { return platform::rawTextIn(tables, table); }

std::optional<Corvale::LocalizationTable> Corvale::tableFromRawValue(const QString& rawValue)
{
    return platform::caseWithRawTextIn(tables, rawValue);
}

const platform::SettingDeclaration<bool> Corvale::showNonLocalizedStringsSetting{"NSShowNonLocalizedStrings", false, std::chrono::milliseconds::zero()};

void Corvale::showNonLocalizedStrings(bool show)
{
    platform::writeSetting(showNonLocalizedStringsSetting, show);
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
    // The search runs on the first call only; later calls return the same object, so the reference
    // stays valid while the process runs.
    static const platform::Bundle bundle = Corvale::requireFrameworkBundle(Corvale::frameworkBundleCandidates());
    return bundle;
}

QString localized(const QString& key, Corvale::LocalizationTable table, const platform::Bundle* bundle, const QString& /*comment*/,
    const QString& specificLanguageCode)
{
    const platform::Bundle& source = bundle ? *bundle : frameworkBundle();
    // The last resort: the key "Quit" gives "Quit___not_localized".
    const QString marker = key + QString::fromLatin1(kMarker);
    const QString common = Corvale::rawValue(Corvale::LocalizationTable::common);

    const QString currentFolder = platform::StringTables::currentLanguageFolder(source);
    // The fallback is settled before the requested table is read. For the common table it is the
    // marker at once, since a second search of the same table could find nothing new. It comes
    // from the current language, so a named language that lacks the key can still yield the
    // current language's common text.
    const QString fallback = table == Corvale::LocalizationTable::common
        ? marker
        : platform::StringTables::lookup(currentFolder, common, key).value_or(marker);

    if (specificLanguageCode.isEmpty())
        return platform::StringTables::lookup(currentFolder, Corvale::rawValue(table), key).value_or(fallback);

    // A named language is looked for in the framework bundle only.
    const QString languageFolder = platform::StringTables::languageFolder(frameworkBundle(), specificLanguageCode);
    // Without a folder for the named language the answer is the marker itself, even when the
    // common table supplied a fallback above.
    if (languageFolder.isEmpty()) return marker;
    return platform::StringTables::lookup(languageFolder, Corvale::rawValue(table), key).value_or(fallback);
}

} // namespace ostrel
