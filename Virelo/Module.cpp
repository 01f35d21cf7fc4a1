/*
 * Finds the package's resource bundle and looks up its texts. localized() goes through module(),
 * so the first text asked for also locates the bundle, and the later calls reuse it.
 */
#include "Virelo/Module.h"

#include "Platform/Log.h"
#include "Platform/StringTables.h"

namespace virelo {
namespace {
constexpr const char* kTable = "Localizable";

const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::sound, "SoundEffect");
    return log;
}
} // namespace

QStringList moduleBundleCandidates() { return platform::Bundle::packageBundleCandidates(); }

std::optional<platform::Bundle> locateModuleBundle(const QStringList& candidates)
{
    return platform::Bundle::locatePackageBundle(QStringLiteral("Virelo_Virelo"), candidates);
}

const platform::Bundle& module()
{
    static const platform::Bundle bundle = platform::Bundle::requirePackageBundle(QStringLiteral("Virelo_Virelo"), moduleBundleCandidates(), logger());
    return bundle;
}

QString localized(const QString& key)
{
    // The language folder is chosen at the first call and kept until the process ends, so a
    // language changed later is not followed.
    static const QString folder = platform::StringTables::currentLanguageFolder(module());
    return platform::StringTables::lookup(folder, QString::fromLatin1(kTable), key).value_or(key);
}

} // namespace virelo
