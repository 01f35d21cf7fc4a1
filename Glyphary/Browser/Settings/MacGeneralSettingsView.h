#pragma once
// The general pane: appearance, reduced visual noise, item counts in the
// sidebar, sound effects and the consent to anonymous usage analytics.
// Turning the consent off asks again with the analytics decline alert.
#include "Glyphary/Browser/Settings/SettingsEnvironment.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLayout;
class QVBoxLayout;

namespace glyphary {

class MacGeneralSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit MacGeneralSettingsView(SettingsEnvironment environment, QWidget* parent = nullptr);

private:
    QLayout* makeAppearance();
    void addToggles(QVBoxLayout* layout);
    void addAnalytics(QVBoxLayout* layout);
    void analyticsToggled(bool on);

    SettingsEnvironment m_environment;
    QComboBox* m_appearance;
    QCheckBox* m_reduceVisualNoise;
    QCheckBox* m_itemCounts;
    QCheckBox* m_soundEffects = nullptr;
    QCheckBox* m_analytics = nullptr;
};

} // namespace glyphary
