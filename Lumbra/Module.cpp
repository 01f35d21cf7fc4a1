/*
 * Finds the package's resource bundle and answers lookups against it. module() keeps the bundle
 * after the first call, and the one-argument localized() and the placeholder icon go through it;
 * the other lookups take a bundle from the caller.
 */
#include "Lumbra/Module.h"

#include "Platform/Log.h"
#include "Platform/StringTables.h"

#include <QGuiApplication>

namespace lumbra {
namespace {
constexpr const char* kTable = "Localizable";

const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::assistant, "Lumbra");
    return log;
}
} // namespace

QStringList moduleBundleCandidates() { return platform::Bundle::packageBundleCandidates(); }

std::optional<platform::Bundle> locateModuleBundle(const QStringList& candidates)
{
    return platform::Bundle::locatePackageBundle(QStringLiteral("Lumbra_Lumbra"), candidates);
}

const platform::Bundle& module()
{
    static const platform::Bundle bundle = platform::Bundle::requirePackageBundle(QStringLiteral("Lumbra_Lumbra"), moduleBundleCandidates(), logger());
    return bundle;
}

QString localized(const QString& key)
{
    // Resolved at the first call and kept, so a language change in the running process does not
    // reach this table; the overload below resolves the folder at each call.
    static const QString folder = platform::StringTables::currentLanguageFolder(module());
    return platform::StringTables::lookup(folder, QString::fromLatin1(kTable), key).value_or(key);
}

QString localized(const QString& key, const platform::Bundle& bundle)
{
    return platform::StringTables::lookup(platform::StringTables::currentLanguageFolder(bundle), QString::fromLatin1(kTable), key).value_or(key);
}

QString applicationName(const platform::Bundle& bundle)
{
    const QVariant name = bundle.infoValue(QStringLiteral("CFBundleName"));
    // Tested by type because toString() would also turn a number into text; such a value gives the
    // dash.
    if (name.typeId() == QMetaType::QString) return name.toString();
    return QString(QChar(0x2013));
}

QIcon applicationIcon()
{
    const QIcon icon = QGuiApplication::windowIcon();
    if (!icon.isNull()) return icon;
    const QString placeholder = module().pathForResource(QStringLiteral("appIconPlaceholder"), QStringLiteral("svg"));
    return placeholder.isEmpty() ? QIcon() : QIcon(placeholder);
}

} // namespace lumbra
