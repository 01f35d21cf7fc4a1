#pragma once
// A check box bound to one Boolean of a state object: it shows the value, follows
// its change signal and writes the user's clicks back. The owner keeps the write delays.
#include <QCheckBox>
#include <QSignalBlocker>

namespace glyphary {

template <typename Owner, typename Signal, typename Getter, typename Setter>
QCheckBox* makeSettingsToggle(const QString& title, const QString& objectName, Owner* owner, Signal changed, Getter get, Setter set,
    QWidget* parent = nullptr)
{
    auto* box = new QCheckBox(title, parent);
    box->setObjectName(objectName);
    box->setAccessibleName(title);
    box->setChecked((owner->*get)());
    QObject::connect(owner, changed, box, [box, owner, get] {
        const QSignalBlocker blocker(box);
        box->setChecked((owner->*get)());
    });
    QObject::connect(box, &QCheckBox::toggled, owner, [owner, set](bool on) { (owner->*set)(on); });
    return box;
}

} // namespace glyphary
