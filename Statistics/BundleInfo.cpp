/*
 * Reads texts from a bundle's information values and picks a fallback for each one that is
 * missing.
 */
#include "Statistics/BundleInfo.h"

#include <QStringList>
#include <optional>

namespace tamsel {

namespace {
const QString enDash = QString(QChar(0x2013));

std::optional<QString> infoString(const platform::Bundle& bundle, const char* key)
{
    const QVariant value = bundle.infoValue(QString::fromLatin1(key));
    // Checks the stored type, not whether it converts: a number 3 counts as missing, though
    // toString() would give "3".
    if (value.metaType().id() != QMetaType::QString) return std::nullopt;
    return value.toString();
}
} // namespace

QString appVersion(const platform::Bundle& bundle, AppVersionType type)
{
    // Fallbacks differ by type: a missing value gives an en dash for full, but an empty text for
    // build and for the version's parts.
    if (type == AppVersionType::build) return infoString(bundle, "CFBundleVersion").value_or(QString());
    const auto version = infoString(bundle, "CFBundleShortVersionString");
    if (type == AppVersionType::full) return version.value_or(enDash);
    if (!version) return {};
    const QStringList parts = version->split(u'.');
    switch (type) {
    case AppVersionType::majorAndMinorWithTrailingZero:
        // "3" gives "3.0" and "3.2.1" gives "3.2"; split() returns at least one part, so first()
        // has something to return.
        return parts.size() == 1 ? parts.first() + QStringLiteral(".0") : parts.at(0) + u'.' + parts.at(1);
    case AppVersionType::major: return parts.first();
    // A part the version lacks is empty, not 0: "3.2" has the minor "2" and an empty patch.
    case AppVersionType::minor: return parts.size() >= 2 ? parts.at(1) : QString();
    case AppVersionType::patch: return parts.size() >= 3 ? parts.at(2) : QString();
    default: return {};
    }
}

QString bundleName(const platform::Bundle& bundle)
{
    return infoString(bundle, "CFBundleName").value_or(enDash);
}

QString bundleDisplayName(const platform::Bundle& bundle)
{
    return infoString(bundle, "CFBundleDisplayName").value_or(enDash);
}

QString copyright()
{
    return infoString(platform::Bundle::main(), "NSHumanReadableCopyright").value_or(enDash);
}

} // namespace tamsel
