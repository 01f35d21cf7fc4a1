#include "Statistics/AppIdentifier.h"

#ifndef TAMSEL_COMPONENT_ID
#define TAMSEL_COMPONENT_ID "io.glyphary.Glyphary"
#endif

namespace tamsel {

QList<AppIdentifier> allAppIdentifiers()
{
    return {AppIdentifier::Glyphary, AppIdentifier::Quillon, AppIdentifier::Tessera};
}

QString rawValue(AppIdentifier identifier)
{
    switch (identifier) {
    case AppIdentifier::Glyphary: return QStringLiteral("1582140337");
    case AppIdentifier::Quillon: return QStringLiteral("1460827915");
    case AppIdentifier::Tessera: return QStringLiteral("983307416");
    }
    return {};
}

std::optional<AppIdentifier> appIdentifierFromRawValue(const QString& raw)
{
    for (AppIdentifier identifier : allAppIdentifiers())
        if (rawValue(identifier) == raw) return identifier;
    return std::nullopt;
}

QString componentIdentifier(AppIdentifier identifier)
{
    switch (identifier) {
    case AppIdentifier::Glyphary: return QStringLiteral(TAMSEL_COMPONENT_ID);
    case AppIdentifier::Quillon: return QStringLiteral("io.glyphary.Quillon");
    case AppIdentifier::Tessera: return QStringLiteral("io.glyphary.Tessera");
    }
    return {};
}

std::optional<QString> analyticsIdentifier(AppIdentifier identifier)
{
    switch (identifier) {
    case AppIdentifier::Glyphary: return QStringLiteral("6F1C2B7E-93A4-4D0B-8E51-2C7A9F3D4B18");
    case AppIdentifier::Quillon: return QStringLiteral("B04E7A19-5C2D-4F83-A6E0-91D3C5B8E2F7");
    case AppIdentifier::Tessera: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace tamsel
