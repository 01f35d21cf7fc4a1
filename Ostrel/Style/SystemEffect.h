#pragma once
// The desktop's state effects on a colour: rollover (pointer over), pressed,
// deep pressed and disabled. One rule for every control: pressed darkens a
// light colour and lightens a dark one, deep pressed twice as much, rollover
// lifts the colour slightly, disabled halves its opacity.
#include <QColor>
#include <QString>

namespace ostrel {

enum class SystemEffect { none, rollover, pressed, deepPressed, disabled };

QString name(SystemEffect effect);
QColor withSystemEffect(const QColor& color, SystemEffect effect);

} // namespace ostrel
