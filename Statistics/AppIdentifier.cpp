/*
 * Looks up an application's identifiers in one constant table keyed by AppIdentifier. The forward
 * functions pick one field from the application's row, and the reverse one searches the rows by
 * store identifier. Since the texts of an application share a row, every lookup reads the same
 * data.
 */
#include "Statistics/AppIdentifier.h"

#include "Platform/EnumTable.h"

#ifndef TAMSEL_COMPONENT_ID
// Used only when the build does not define a component id itself.
#define TAMSEL_COMPONENT_ID "io.glyphary.Glyphary"
#endif

namespace tamsel {

namespace {
struct Application {
    const char* storeIdentifier;
    const char* componentIdentifier;
    const char* analyticsIdentifier; // nullptr: the application reports no usage
};

constexpr platform::EnumTable<AppIdentifier, Application, 3> applications{{
    {AppIdentifier::Glyphary, {"1582140337", TAMSEL_COMPONENT_ID, "6F1C2B7E-93A4-4D0B-8E51-2C7A9F3D4B18"}},
    {AppIdentifier::Quillon, {"1460827915", "io.glyphary.Quillon", "B04E7A19-5C2D-4F83-A6E0-91D3C5B8E2F7"}},
    {AppIdentifier::Tessera, {"983307416", "io.glyphary.Tessera", nullptr}},
}};
static_assert(platform::isComplete(applications));
} // namespace

QList<AppIdentifier> allAppIdentifiers() { return platform::allCasesIn(applications); }

QString rawValue(AppIdentifier identifier)
{
    return QString::fromLatin1(platform::rawValueIn(applications, identifier).storeIdentifier);
}

std::optional<AppIdentifier> appIdentifierFromRawValue(const QString& raw)
{
    // The whole text must match exactly: one with surrounding spaces, or an empty one, matches no
    // row.
    return platform::caseWhereIn(applications, [&](const Application& application) { return raw == QLatin1String(application.storeIdentifier); });
}

QString componentIdentifier(AppIdentifier identifier)
{
    return QString::fromLatin1(platform::rawValueIn(applications, identifier).componentIdentifier);
}

std::optional<QString> analyticsIdentifier(AppIdentifier identifier)
{
    const char* text = platform::rawValueIn(applications, identifier).analyticsIdentifier;
    // Tested before the conversion, which would turn a null pointer into an empty text instead of
    // no value.
    if (!text) return std::nullopt;
    return QString::fromLatin1(text);
}

} // namespace tamsel
