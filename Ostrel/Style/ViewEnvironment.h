#pragma once
// The values a view reads from its surroundings: colour scheme, contrast, the
// window's active state, reduced motion, enabled state and control size. Each
// widget resolves them from the nearest ancestor (itself included) that sets
// an override, else from the real sources: the widget's palette for the colour
// scheme, the desktop (DesktopAppearance) for contrast and reduced motion, the
// window for its active state, the widget for its enabled state; the control
// size is regular unless set.
#include "Ostrel/Foundation/AppColorSchemePreference.h"

#include <QEvent>
#include <QPalette>
#include <QString>
#include <optional>

class QWidget;

namespace ostrel {

enum class ColorSchemeContrast { standard, increased };
enum class ControlActiveState { key, active, inactive };
enum class ControlSize { mini, small, regular, large };

QString name(ColorScheme scheme);
QString name(ColorSchemeContrast contrast);
QString name(ControlActiveState state);
QString name(ControlSize size);

struct ViewEnvironment {
    ColorScheme colorScheme = ColorScheme::light;
    ColorSchemeContrast colorSchemeContrast = ColorSchemeContrast::standard;
    ControlActiveState controlActiveState = ControlActiveState::key;
    bool reduceMotion = false;
    bool isEnabled = true;
    ControlSize controlSize = ControlSize::regular;
    // The palette the widget draws with; system colours resolve from it.
    QPalette palette;

    // Every scheme other than light is drawn as dark.
    bool isLight() const { return colorScheme == ColorScheme::light; }
    bool isIncreasedContrast() const { return colorSchemeContrast == ColorSchemeContrast::increased; }
    bool isInactive() const { return controlActiveState == ControlActiveState::inactive; }

    // A short text such as "light, standard, key" for logs, test names and file names.
    QString description() const;
    bool operator==(const ViewEnvironment& other) const;
};

// What a widget sets for itself and its descendants; unset values come from
// above. isEnabled false disables the whole subtree (true enables nothing Qt or
// an ancestor disabled).
struct EnvironmentOverrides {
    std::optional<ColorScheme> colorScheme;
    std::optional<ColorSchemeContrast> colorSchemeContrast;
    std::optional<ControlActiveState> controlActiveState;
    std::optional<bool> reduceMotion;
    std::optional<bool> isEnabled;
    std::optional<ControlSize> controlSize;
    bool operator==(const EnvironmentOverrides& other) const = default;
};

// The environment of a widget. A null widget gives the desktop's values with
// the application palette.
ViewEnvironment resolveEnvironment(const QWidget* widget);

// Sets the overrides of a widget (replacing earlier ones) and tells the widget
// and its descendants that their environment changed. Setting a colour scheme
// also gives the widget a palette of that scheme, so Qt's own children follow.
void setEnvironmentOverrides(QWidget* widget, const EnvironmentOverrides& overrides);
EnvironmentOverrides environmentOverrides(const QWidget* widget);

// The event sent to a widget and its descendants when an override above them
// changes (EnvironmentWatcher listens for it).
QEvent::Type environmentChangeEventType();

// A palette for a scheme: Qt's standard palette for light, a dark one for dark.
QPalette paletteFor(ColorScheme scheme);
// Whether a palette draws dark (window darker than its text).
bool paletteIsDark(const QPalette& palette);

} // namespace ostrel
