#pragma once
// The inspector pane: one toggle per text form the inspector can show, labelled
// as the inspector labels its rows, with the form of "A" and of "😀" from the
// catalogue as an example. A settings list with a title-only top bar.
#include "Glyphary/Browser/Settings/SettingsEnvironment.h"
#include "Glyphary/Core/DisplayedEntityValuesModel.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace glyphary {

class EntityItem;

class MacInspectorSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit MacInspectorSettingsView(SettingsEnvironment environment, QWidget* parent = nullptr);

    // The inspector's label of a form: a key of the common table, or a plain name ("UTF-8").
    static QString label(DisplayedEntityValuesModel::Switch which);
    // The form as the inspector's row shows it; empty when the entity has none.
    static QString example(DisplayedEntityValuesModel::Switch which, const EntityItem& entity);

    QCheckBox* toggle(DisplayedEntityValuesModel::Switch which) const;
    QLabel* exampleLabel(DisplayedEntityValuesModel::Switch which) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<EntityItem> exampleItems() const;
    QWidget* makePanel(const QList<EntityItem>& entities);
    QWidget* makeRow(DisplayedEntityValuesModel::Switch which, const QList<EntityItem>& entities);
    void followSwitches();

    SettingsEnvironment m_environment;
    QWidget* m_panel = nullptr;
    QList<QWidget*> m_overlays;
    QList<QCheckBox*> m_toggles;
    QList<QLabel*> m_examples;
};

} // namespace glyphary
