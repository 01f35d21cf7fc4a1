#pragma once
// The onboarding window's content, 428 pixels wide: the icon-and-name header
// (274 high) welcoming to the application, one row per to-do item, then the
// show-at-launch switch and whatever the host adds under it. It configures
// its window: close button only, movable by its background, not restorable,
// kept centred at its width.
#include "Ostrel/Onboarding/OnboardingToDoItem.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

class QCheckBox;

namespace platform {
class UserDefaults;
}

namespace ostrel {

class AppIconAndNameHeader;
class OnboardingHelperModel;

class OnboardingView : public QWidget {
    Q_OBJECT
public:
    static constexpr int fixedWidth = 428;
    static constexpr int headerHeight = 274;

    // bottomToggleContents: the host's controls under the switch (taken over), or null.
    OnboardingView(std::optional<QImage> appIcon, std::optional<QImage> appIconBackside, QString appName, std::optional<QString> appVersion,
        QList<OnboardingToDoItemData> items, QWidget* bottomToggleContents = nullptr, QWidget* parent = nullptr,
        platform::UserDefaults* store = nullptr);

    AppIconAndNameHeader* header() const { return m_header; }
    QList<OnboardingToDoItem*> rows() const { return m_rows; }
    QCheckBox* showAtLaunchSwitch() const { return m_switch; }
    OnboardingHelperModel* model() const { return m_model; }

private:
    QWidget* buildBody(QList<OnboardingToDoItemData> items, QWidget* bottomToggleContents);
    QWidget* buildSwitchBlock(QWidget* body, QWidget* bottomToggleContents);

    AppIconAndNameHeader* m_header;
    QList<OnboardingToDoItem*> m_rows;
    QCheckBox* m_switch;
    OnboardingHelperModel* m_model;
};

} // namespace ostrel
