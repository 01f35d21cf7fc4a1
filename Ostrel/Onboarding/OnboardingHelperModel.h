#pragma once
// The onboarding window's show-at-launch switch, stored under
// "showOnboardingWindowOnLaunch.v2" (true when nothing, or something other
// than a Boolean, is stored). Every assignment is stored at once and logged,
// also one that keeps the value.
#include "Platform/Setting.h"

#include <QObject>

namespace ostrel {

class OnboardingHelperModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showOnboardingWindowOnLaunch READ showOnboardingWindowOnLaunch WRITE setShowOnboardingWindowOnLaunch NOTIFY
            showOnboardingWindowOnLaunchChanged)
public:
    static const platform::SettingDeclaration<bool> showOnboardingWindowOnLaunchSetting;
    // The stored switch, read afresh; needs no model (a host deciding at launch).
    static bool storedShowOnboardingWindowOnLaunch(const platform::UserDefaults& store = platform::UserDefaults::standard());

    explicit OnboardingHelperModel(QObject* parent = nullptr, platform::UserDefaults* store = nullptr);

    // "show_this_window_when_the_app_launches", localised.
    const QString& showWindowOnLaunchCaption() const { return m_caption; }
    bool showOnboardingWindowOnLaunch() const { return m_setting.value(); }
    void setShowOnboardingWindowOnLaunch(bool show);

signals:
    void showOnboardingWindowOnLaunchChanged();

private:
    const QString m_caption;
    platform::Setting<bool> m_setting;
};

} // namespace ostrel
