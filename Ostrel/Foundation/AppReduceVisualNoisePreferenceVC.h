#pragma once
#include "Ostrel/Foundation/AppColorSchemePreference.h"

#include <QObject>
#include <functional>
#include <optional>

namespace ostrel {

// Whether the host reduces visual noise, the one owner of "app.reduce.visual.noise"
// (a declared setting): written one second after the last change, and at quit.
class AppReduceVisualNoisePreferenceVC : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool preference READ preference WRITE setPreference NOTIFY preferenceChanged)
public:
    explicit AppReduceVisualNoisePreferenceVC(std::optional<bool> defaultValue = std::nullopt,
        std::function<void()> didSetCompletion = {}, QObject* parent = nullptr);

    bool preference() const { return m_setting.value().value_or(m_defaultValue); }
    void setPreference(bool preference);
    platform::SettingBase& updateQueuer() { return m_setting; }

signals:
    void preferenceChanged(bool value);

private:
    platform::Setting<std::optional<bool>> m_setting;
    bool m_defaultValue;
};

} // namespace ostrel
