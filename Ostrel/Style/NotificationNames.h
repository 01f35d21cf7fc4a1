#pragma once
// Names of the desktop notifications about screen lock, appearance, accent
// colour and screen saver. The framework posts none of them; the desktop
// layer (DesktopAppearance) posts the appearance change.
#include "Platform/DesktopAppearance.h"

namespace ostrel::NotificationName {

inline constexpr const char* screenIsLocked = "com.apple.screenIsLocked";
inline constexpr const char* screenIsUnlocked = "com.apple.screenIsUnlocked";
inline constexpr const char* macAppearanceChanged = platform::interfaceThemeChangedNotification;
inline constexpr const char* macAccentColorChanged = "AppleColorPreferencesChangedNotification";
inline constexpr const char* macScreensaverDidStart = "com.apple.screensaver.didstart";
inline constexpr const char* macScreensaverWillStop = "com.apple.screensaver.willstop";
inline constexpr const char* macScreensaverDidStop = "com.apple.screensaver.didstop";

} // namespace ostrel::NotificationName
