#pragma once
// The sound-effect switch of the settings, over the declared setting
// "app.sound.effects": every assignment is stored 1000 ms after the last one
// (at once when the application quits) and then calls the completion; turning it on plays the
// accept sound at once as confirmation.
#include "Platform/Setting.h"

#include <QObject>
#include <chrono>
#include <functional>

namespace virelo {

class AppSoundEffectsPreferenceVC : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool soundEffectsEnabled READ soundEffectsEnabled WRITE setSoundEffectsEnabled NOTIFY soundEffectsEnabledChanged)
public:
    AppSoundEffectsPreferenceVC(bool defaultValue, std::function<void()> didSetCompletion,
        std::chrono::milliseconds updateDelay = std::chrono::milliseconds(1000), QObject* parent = nullptr);
    ~AppSoundEffectsPreferenceVC() override;

    bool defaultValue() const { return m_defaultValue; }
    void setDidSetCompletion(std::function<void()> completion) { m_didSetCompletion = std::move(completion); }

    bool soundEffectsEnabled() const { return m_setting.value().value_or(m_defaultValue); }
    void setSoundEffectsEnabled(bool enabled);

    // Runs a store still waiting for its delay.
    void flushPendingStore();
    bool hasPendingStore() const;

signals:
    void soundEffectsEnabledChanged(bool enabled);

private:
    platform::Setting<std::optional<bool>> m_setting;
    bool m_defaultValue;
    std::function<void()> m_didSetCompletion;
};

} // namespace virelo
