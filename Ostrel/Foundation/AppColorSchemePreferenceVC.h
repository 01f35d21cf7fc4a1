#pragma once
// The persisted colour-scheme choice, the one owner of "app.appearance": read at
// construction, written one second after the last change (and at quit), re-read
// when the desktop's theme changes.
#include "Ostrel/Foundation/AppColorSchemePreference.h"
#include "Platform/SettingWriter.h"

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

    AppColorSchemePreference preference() const { return m_preference; }
    int preferenceRawValue() const { return rawValue(m_preference); }
    // Publishes the value and queues its write (also when it equals the old one).
    void setPreference(AppColorSchemePreference preference);
    std::optional<AppColorSchemePreference> defaultValue() const { return m_defaultValue; }
    platform::SettingWriter& updateQueuer() { return m_updateQueuer; }

    // The desktop switched between light and dark.
    void macAppearanceChanged();

signals:
    void preferenceChanged(int rawValue);

private:
    platform::SettingWriter m_updateQueuer;
    std::optional<AppColorSchemePreference> m_defaultValue;
    std::function<void()> m_didSetCompletion;
    AppColorSchemePreference m_preference;
};

} // namespace ostrel
