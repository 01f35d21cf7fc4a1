#pragma once
#include "Platform/SettingWriter.h"

#include <QObject>
#include <functional>
#include <optional>

namespace ostrel {

// Whether the host reduces visual noise, the one owner of "app.reduce.visual.noise":
// written one second after the last change, and at quit.
class AppReduceVisualNoisePreferenceVC : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool preference READ preference WRITE setPreference NOTIFY preferenceChanged)
public:
    explicit AppReduceVisualNoisePreferenceVC(std::optional<bool> defaultValue = std::nullopt,
        std::function<void()> didSetCompletion = {}, QObject* parent = nullptr);

    bool preference() const { return m_preference; }
    void setPreference(bool preference);
    platform::SettingWriter& updateQueuer() { return m_updateQueuer; }

signals:
    void preferenceChanged(bool value);

private:
    platform::SettingWriter m_updateQueuer;
    std::function<void()> m_didSetCompletion;
    bool m_preference;
};

} // namespace ostrel
