#pragma once
// The persisted colour-scheme choice, the one owner of "app.appearance" (a
// declared setting): written one second after the last change (and at quit),
// re-read when the desktop's theme changes, followed when another process writes it.
#include "Ostrel/Foundation/AppColorSchemePreference.h"

#include <QObject>
#include <functional>

namespace ostrel {

class AppColorSchemePreferenceVC : public QObject {
    Q_OBJECT
    Q_PROPERTY(int preference READ preferenceRawValue NOTIFY preferenceChanged)
public:
    // Whether the object itself follows the desktop's theme changes, or its
    // owner forwards them through macAppearanceChanged().
    enum class DesktopFollowing { self, byOwner };

    explicit AppColorSchemePreferenceVC(std::optional<AppColorSchemePreference> defaultValue = std::nullopt,
        std::function<void()> didSetCompletion = {}, QObject* parent = nullptr, DesktopFollowing following = DesktopFollowing::self);
    static AppColorSchemePreferenceVC& shared();

    AppColorSchemePreference preference() const { return m_setting.value().value_or(m_defaultValue.value_or(AppColorSchemePreference::system)); }
    int preferenceRawValue() const { return rawValue(preference()); }
    // Publishes the value and queues its write (also when it equals the old one).
    void setPreference(AppColorSchemePreference preference);
    std::optional<AppColorSchemePreference> defaultValue() const { return m_defaultValue; }
    platform::SettingBase& updateQueuer() { return m_setting; }

    // The desktop switched between light and dark.
    void macAppearanceChanged();

signals:
    void preferenceChanged(int rawValue);

private:
    platform::Setting<std::optional<AppColorSchemePreference>> m_setting;
    std::optional<AppColorSchemePreference> m_defaultValue;
};

} // namespace ostrel
