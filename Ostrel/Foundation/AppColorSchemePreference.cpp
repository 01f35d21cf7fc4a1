#include "Ostrel/Foundation/AppColorSchemePreference.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Platform/DesktopAppearance.h"
#include "Platform/UserDefaults.h"

namespace ostrel {

std::optional<AppColorSchemePreference> appColorSchemePreferenceFromRawValue(qint64 rawValue)
{
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<AppColorSchemePreference>(rawValue);
}

int rawValue(AppColorSchemePreference preference) { return static_cast<int>(preference); }

QList<AppColorSchemePreference> allAppColorSchemePreferences()
{
    return {AppColorSchemePreference::system, AppColorSchemePreference::light, AppColorSchemePreference::dark};
}

QString localizedName(AppColorSchemePreference preference)
{
    switch (preference) {
    case AppColorSchemePreference::system: return localized(QStringLiteral("appearance_system"));
    case AppColorSchemePreference::light: return localized(QStringLiteral("appearance_light"));
    case AppColorSchemePreference::dark: return localized(QStringLiteral("appearance_dark"));
    }
    return {};
}

QString systemImageName(AppColorSchemePreference preference)
{
    switch (preference) {
    case AppColorSchemePreference::system: return QStringLiteral("circle.righthalf.filled");
    case AppColorSchemePreference::light: return QStringLiteral("sun.max.fill");
    case AppColorSchemePreference::dark: return QStringLiteral("moon.fill");
    }
    return {};
}

ColorScheme systemColorScheme()
{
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
    return ColorScheme::light;
}

AppColorSchemePreference storedColorSchemePreference(std::optional<AppColorSchemePreference> fallback)
{
    const auto stored = platform::UserDefaults::standard().integerValue(QString::fromLatin1(appAppearanceKey));
    if (stored) {
        if (auto preference = appColorSchemePreferenceFromRawValue(*stored)) return *preference;
    }
    return fallback.value_or(AppColorSchemePreference::system);
}

} // namespace ostrel
