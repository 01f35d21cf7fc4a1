#pragma once
// Which colour scheme a host's windows use: follow the desktop, always light, always dark.
#include "Platform/Setting.h"

#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

enum class ColorScheme { light, dark };

enum class AppColorSchemePreference { system = 0, light = 1, dark = 2 };

std::optional<AppColorSchemePreference> appColorSchemePreferenceFromRawValue(qint64 rawValue);
int rawValue(AppColorSchemePreference preference);
QList<AppColorSchemePreference> allAppColorSchemePreferences();
QString localizedName(AppColorSchemePreference preference);
QString systemImageName(AppColorSchemePreference preference);
// system: dark while the defaults hold a text under "AppleInterfaceStyle".
std::optional<ColorScheme> colorScheme(AppColorSchemePreference preference);
// The colour scheme's static "system": the same rule as the system case.
ColorScheme systemColorScheme();

// The stored choice under "app.appearance" (an integer 0-2), else the fallback, else system.
AppColorSchemePreference storedColorSchemePreference(std::optional<AppColorSchemePreference> fallback);

inline constexpr const char* appAppearanceKey = "app.appearance";
inline constexpr const char* appReduceVisualNoiseKey = "app.reduce.visual.noise";

// The two settings the framework owns, written one second after the last change.
// Nothing stored (or something unfit) reads as nothing: each owner has its own default.
extern const platform::SettingDeclaration<std::optional<AppColorSchemePreference>> appAppearanceSetting;
extern const platform::SettingDeclaration<std::optional<bool>> appReduceVisualNoiseSetting;

} // namespace ostrel
