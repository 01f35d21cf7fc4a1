#pragma once
// The sound-effect switch of the settings. Every assignment stores the value
// under "app.sound.effects" 1000 ms after the last one (at once when the
// application quits) and then calls the completion; turning it on plays the
// accept sound at once as confirmation.
#include "Platform/SettingWriter.h"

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

    bool soundEffectsEnabled() const { return m_soundEffectsEnabled; }
    void setSoundEffectsEnabled(bool enabled);

    // Runs a store still waiting for its delay.
    void flushPendingStore();
    bool hasPendingStore() const;

signals:
    void soundEffectsEnabledChanged(bool enabled);

private:
    void store();

    platform::SettingWriter* m_updateQueuer;
    bool m_defaultValue;
    std::function<void()> m_didSetCompletion;
    bool m_soundEffectsEnabled;
};

} // namespace virelo
