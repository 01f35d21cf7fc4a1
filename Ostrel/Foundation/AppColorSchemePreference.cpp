/*
 * Maps the colour-scheme choice to its stored integer, its display name and its symbol through one
 * table, and resolves it to a concrete light or dark scheme. The same table drives the conversion
 * in both directions, so the decode and encode functions of the setting cannot disagree about a
 * number. The setting declarations at the end bind those functions to the defaults key, and
 * storedColorSchemePreference() reads through them.
 */
#include "Ostrel/Foundation/AppColorSchemePreference.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Platform/DesktopAppearance.h"
#include "Platform/EnumTable.h"
#include "Platform/TypedValue.h"
#include "Platform/UserDefaults.h"

namespace ostrel {

namespace {
// raw is what ends up in the user's defaults, so renumbering a row changes the meaning of choices
// already saved.
struct Appearance {
    int raw;
    const char* nameKey;
    const char* imageName;
};

// The stored integer, the string-table key of the name and the symbol of each choice.
constexpr platform::EnumTable<AppColorSchemePreference, Appearance, 3> appearances{{
    {AppColorSchemePreference::system, {0, "appearance_system", "circle.righthalf.filled"}},
    {AppColorSchemePreference::light, {1, "appearance_light", "sun.max.fill"}},
    {AppColorSchemePreference::dark, {2, "appearance_dark", "moon.fill"}},
}};
static_assert(platform::isComplete(appearances));
} // namespace

std::optional<AppColorSchemePreference> appColorSchemePreferenceFromRawValue(qint64 rawValue)
{
    // The comparison is made in 64 bits, so a large stored number is not narrowed into a valid
    // choice: 2 gives dark, while 3 or 4294967296 gives nothing.
    return platform::caseWhereIn(appearances, [rawValue](const Appearance& appearance) { return appearance.raw == rawValue; });
}

int rawValue(AppColorSchemePreference preference) { return platform::rawValueIn(appearances, preference).raw; }

QList<AppColorSchemePreference> allAppColorSchemePreferences() { return platform::allCasesIn(appearances); }

QString localizedName(AppColorSchemePreference preference)
{
    return localized(QString::fromLatin1(platform::rawValueIn(appearances, preference).nameKey));
}

QString systemImageName(AppColorSchemePreference preference)
{
    return QString::fromLatin1(platform::rawValueIn(appearances, preference).imageName);
}

ColorScheme systemColorScheme()
{
    // Only the presence of a text under the key counts; its content is not compared.
    const bool dark = platform::UserDefaults::standard().stringValue(QString::fromLatin1(platform::interfaceStyleKey)).has_value();
    return dark ? ColorScheme::dark : ColorScheme::light;
}

std::optional<ColorScheme> colorScheme(AppColorSchemePreference preference)
{
    switch (preference) {
    case AppColorSchemePreference::system: return systemColorScheme();
    case AppColorSchemePreference::light: return ColorScheme::light;
    case AppColorSchemePreference::dark: return ColorScheme::dark;
    }
    // Reached only by a value outside the enum, for instance one cast from an integer, because the
    // three cases above return.
    return ColorScheme::light;
}

namespace {
using namespace std::chrono_literals;

// The outer optional tells whether decoding worked, the inner one is the setting's own value type.
// Something that is no integer, or an integer without a row, empties the outer one; a stored 1
// gives an engaged outer holding light.
std::optional<std::optional<AppColorSchemePreference>> decodedAppearance(const QVariant& stored)
{
    const auto raw = platform::asInteger(stored);
    const auto preference = raw ? appColorSchemePreferenceFromRawValue(*raw) : std::nullopt;
    if (!preference) return std::nullopt;
    return preference;
}

QVariant encodedAppearance(const std::optional<AppColorSchemePreference>& preference)
{
    // No choice becomes an invalid QVariant rather than a number, because 0 already means system.
    return preference ? QVariant(qint64(rawValue(*preference))) : QVariant();
}
} // namespace

const platform::SettingDeclaration<std::optional<AppColorSchemePreference>> appAppearanceSetting{
    appAppearanceKey, std::nullopt, 1000ms, &decodedAppearance, &encodedAppearance};
// Passes no conversion functions, unlike the setting above, whose enum has to travel as an
// integer.
const platform::SettingDeclaration<std::optional<bool>> appReduceVisualNoiseSetting{
    appReduceVisualNoiseKey, std::nullopt, 1000ms};

AppColorSchemePreference storedColorSchemePreference(std::optional<AppColorSchemePreference> fallback)
{
    // With 7 stored and dark as the fallback, the setting reads as nothing and the result is dark.
    return appAppearanceSetting.read().value_or(fallback.value_or(AppColorSchemePreference::system));
}

} // namespace ostrel
