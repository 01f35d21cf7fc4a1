/*
 * Lays out the general settings and ties each control to the object that holds its value: the
 * model, the sound preference or the analytics object. Data flows both ways: a user's change calls
 * the setter, and the holder's change signal updates the control, with the control's own signals
 * blocked in the handlers written here so that an update is not taken for user input. Sound
 * effects and analytics appear only if the environment supplies their objects. Withdrawing the
 * analytics consent is the one change that waits for an alert.
 */
#include "Glyphary/Browser/Settings/MacGeneralSettingsView.h"

#include "Glyphary/Browser/Settings/SettingsToggle.h"
#include "Glyphary/Core/Model.h"
#include "Lumbra/Lumbra.h"
#include "Lumbra/Module.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Panels/MacSettingsSectionFootnote.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Virelo/AppSoundEffectsPreferenceVC.h"
#include "Virelo/Module.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace glyphary {

MacGeneralSettingsView::MacGeneralSettingsView(SettingsEnvironment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("generalSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addLayout(makeAppearance());
    addToggles(layout);
    // analyticsToggled dereferences this pointer without a check; that holds because its check box
    // is created only on this branch.
    if (m_environment.lumbra) addAnalytics(layout);
    layout->addStretch(1);
}

QLayout* MacGeneralSettingsView::makeAppearance()
{
    // The appearance menu with its label, following the stored preference.
    Model& model = *m_environment.model;
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_appearance = new QComboBox(this);
    m_appearance->setObjectName(QStringLiteral("appearance"));
    // Each item carries the preference's raw value as its data, so both directions go by value and
    // do not depend on the order of the items.
    for (auto preference : ostrel::allAppColorSchemePreferences())
        m_appearance->addItem(ostrel::SymbolIcons::icon(ostrel::systemImageName(preference)), ostrel::localizedName(preference),
            ostrel::rawValue(preference));
    const QString appearanceTitle = ostrel::localized(QStringLiteral("appearance"));
    m_appearance->setAccessibleName(appearanceTitle);
    auto showAppearance = [this, &model] {
        // Without the blocker, following the model would emit currentIndexChanged and write the
        // value straight back.
        const QSignalBlocker blocker(m_appearance);
        // findData gives -1 for a value that is not in the list, which leaves the menu without a
        // selection.
        m_appearance->setCurrentIndex(m_appearance->findData(ostrel::rawValue(model.appColorSchemePreference())));
    };
    showAppearance();
    connect(&model, &Model::appColorSchemePreferenceChanged, this, showAppearance);
    // Connected after the items are in and the stored value is selected. Adding the first item to
    // an empty combo box already changes the index to 0, so an earlier connection would overwrite
    // the stored preference with the first one.
    connect(m_appearance, &QComboBox::currentIndexChanged, this, [this, &model](int index) {
        if (auto preference = ostrel::appColorSchemePreferenceFromRawValue(m_appearance->itemData(index).toInt()))
            model.setAppColorSchemePreference(*preference);
    });
    auto* appearanceLabel = new QLabel(appearanceTitle + u':', this);
    // The label is a separate widget, so it is tied to the menu explicitly.
    appearanceLabel->setBuddy(m_appearance);
    form->addRow(appearanceLabel, m_appearance);
    return form;
}

void MacGeneralSettingsView::addToggles(QVBoxLayout* layout)
{
    // Reduced visual noise, the sidebar's item counts and, where the sound package is there, sound effects.
    Model& model = *m_environment.model;
    m_reduceVisualNoise = makeSettingsToggle(ostrel::localized(QStringLiteral("reduce_visual_noise")), QStringLiteral("reduceVisualNoise"),
        &model, &Model::appReduceVisualNoiseChanged, &Model::appReduceVisualNoise, &Model::setAppReduceVisualNoise, this);
    layout->addWidget(m_reduceVisualNoise);
    m_itemCounts = makeSettingsToggle(ostrel::localized(QStringLiteral("sidebar_item_counts")), QStringLiteral("groupListShowsItemCount"),
        &model, &Model::groupListShowsItemCountChanged, &Model::groupListShowsItemCount, &Model::setGroupListShowsItemCount, this);
    layout->addWidget(m_itemCounts);
    // This switch is bound to the sound preference object, not to the model, and takes its title
    // from that package's own texts.
    if (auto* sound = m_environment.appSoundEffectsPreferenceVC) {
        m_soundEffects = makeSettingsToggle(virelo::localized(QStringLiteral("sound_effects")), QStringLiteral("soundEffects"), sound,
            &virelo::AppSoundEffectsPreferenceVC::soundEffectsEnabledChanged, &virelo::AppSoundEffectsPreferenceVC::soundEffectsEnabled,
            &virelo::AppSoundEffectsPreferenceVC::setSoundEffectsEnabled, this);
        layout->addWidget(m_soundEffects);
    }
}

void MacGeneralSettingsView::addAnalytics(QVBoxLayout* layout)
{
    // The consent to anonymous usage data with its footnote; turning it off asks first.
    lumbra::Lumbra* lumbra = m_environment.lumbra;
    // The local pointer has the same name as the namespace; a name before "::" is not looked up
    // among variables, so this still reaches the namespace's function.
    const QString title = lumbra::localized(QStringLiteral("send_anonymous_usage_data"));
    m_analytics = new QCheckBox(title, this);
    m_analytics->setObjectName(QStringLiteral("analyticsConsent"));
    m_analytics->setAccessibleName(title);
    // Set before toggled is connected, so showing a consent already given does not count as giving
    // it again.
    m_analytics->setChecked(lumbra->userDidAgreeToAnalytics());
    // The check box is the context object, so the connection ends with it and the lambda does not
    // run on a deleted box.
    connect(lumbra, &lumbra::Lumbra::userDidAgreeToAnalyticsChanged, m_analytics, [this, lumbra] {
        const QSignalBlocker blocker(m_analytics);
        m_analytics->setChecked(lumbra->userDidAgreeToAnalytics());
    });
    connect(m_analytics, &QCheckBox::toggled, this, &MacGeneralSettingsView::analyticsToggled);
    layout->addSpacing(6);
    layout->addWidget(m_analytics);
    auto* footnote = new ostrel::MacSettingsSectionFootnote(QStringLiteral("analytics_settings_footnote"), &lumbra::module(), {}, this);
    footnote->setObjectName(QStringLiteral("analyticsFootnote"));
    layout->addWidget(footnote);
}

// Switching on takes effect at once. Switching off is first undone, and the stored consent stays
// unchanged until the alert is answered.
void MacGeneralSettingsView::analyticsToggled(bool on)
{
    lumbra::Lumbra& lumbra = *m_environment.lumbra;
    if (on) {
        lumbra.setUserDidAgreeToAnalytics(true);
        return;
    }
    // The switch stays on until the user declines in the alert.
    {
        // The inner scope ends the blocking before the alert opens, so the box's signals work
        // again while it is up.
        const QSignalBlocker blocker(m_analytics);
        m_analytics->setChecked(true);
    }
    // The pane may be gone by the time the alert is answered, so the callback watches the box
    // instead of capturing this.
    QPointer<QCheckBox> box = m_analytics;
    lumbra.analyticsDeclineAlert().present(window(), [box, &lumbra](int buttonIndex) {
        // Button 0 withdraws the consent and 1 confirms it; another index leaves it as it was. The
        // answer is stored before the box is checked, so it counts even if the pane has been
        // closed.
        if (buttonIndex == 0) lumbra.setUserDidAgreeToAnalytics(false);
        else if (buttonIndex == 1) lumbra.setUserDidAgreeToAnalytics(true);
        if (!box) return;
        const QSignalBlocker blocker(box.data());
        // Taken from the stored consent rather than from the button, so the box matches it after
        // any answer, even if no change was signalled.
        box->setChecked(lumbra.userDidAgreeToAnalytics());
    });
}

} // namespace glyphary
