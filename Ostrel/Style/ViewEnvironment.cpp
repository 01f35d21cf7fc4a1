/*
 * Works out a widget's environment by walking up its parents, and keeps overrides as a dynamic
 * property on the widgets that set them. setEnvironmentOverrides stores the property, changes the
 * palette when a new scheme is set, then notifies the subtree. resolveEnvironment reads everything
 * again on each call and caches nothing, so a receiver of the event has to resolve once more to
 * see the new values.
 */
#include "Ostrel/Style/ViewEnvironment.h"

#include "Platform/ColorContrast.h"
#include "Platform/DesktopAppearance.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

// Lets the struct travel in a QVariant, which is how it is stored as a property. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(ostrel::EnvironmentOverrides)

namespace ostrel {
namespace {
constexpr const char* kOverridesProperty = "_ostrel_environment_overrides";

// Sends are synchronous, so all handlers have run when this returns. findChildren is recursive, so
// its one list reaches grandchildren and child dialogs too. It is taken after the widget's own
// event, and a handler must not delete widgets that are still waiting in it.
void notifyTree(QWidget* widget)
{
    const QEvent::Type type = environmentChangeEventType();
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        QEvent childEvent(type);
        QCoreApplication::sendEvent(child, &childEvent);
    }
}
} // namespace

QString name(ColorScheme scheme) { return scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark"); }
QString name(ColorSchemeContrast contrast)
{
    return contrast == ColorSchemeContrast::standard ? QStringLiteral("standard") : QStringLiteral("increased");
}
QString name(ControlActiveState state)
{
    switch (state) {
    case ControlActiveState::key: return QStringLiteral("key");
    case ControlActiveState::active: return QStringLiteral("active");
    case ControlActiveState::inactive: return QStringLiteral("inactive");
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets the
    // compiler warn when a new state isn't handled.
    return {};
}
QString name(ControlSize size)
{
    switch (size) {
    case ControlSize::mini: return QStringLiteral("mini");
    case ControlSize::small: return QStringLiteral("small");
    case ControlSize::regular: return QStringLiteral("regular");
    case ControlSize::large: return QStringLiteral("large");
    }
    return {};
}

// Motion, enabled state and control size appear only when they differ from their defaults, so a
// disabled small control in a dark key window reads "dark, standard, key, disabled, small".
QString ViewEnvironment::description() const
{
    QStringList parts{name(colorScheme), name(colorSchemeContrast), name(controlActiveState)};
    if (reduceMotion) parts << QStringLiteral("reduce motion");
    if (!isEnabled) parts << QStringLiteral("disabled");
    if (controlSize != ControlSize::regular) parts << name(controlSize);
    return parts.join(QStringLiteral(", "));
}

bool ViewEnvironment::operator==(const ViewEnvironment& o) const
{
    // The palette takes part, so two environments with the same scheme but different colours are
    // unequal.
    return colorScheme == o.colorScheme && colorSchemeContrast == o.colorSchemeContrast && controlActiveState == o.controlActiveState
        && reduceMotion == o.reduceMotion && isEnabled == o.isEnabled && controlSize == o.controlSize && palette == o.palette;
}

QEvent::Type environmentChangeEventType()
{
    // Each registration hands out a new number, so it is done once and kept; otherwise sender and
    // listener would compare different types.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool paletteIsDark(const QPalette& palette)
{
    // Equal lightness counts as light. The dark palette below has a window of about 44 against
    // text of about 237, so it is recognised as dark.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPalette paletteFor(ColorScheme scheme)
{
    QPalette palette = QApplication::style() ? QApplication::style()->standardPalette() : QPalette();
    // Selected text stays legible on the selection (the style's own blue is too light under white).
    auto legibleSelection = [&palette] {
        palette.setColor(QPalette::Highlight, platform::withContrast(palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText),
                                                  platform::minimumTextContrast));
    };
    if (scheme == ColorScheme::light) {
        legibleSelection();
        return palette;
    }
    const QColor text(0xec, 0xec, 0xee), disabled(0x6e, 0x6e, 0x73);
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x29));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3d));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x8e, 0x8e, 0x93));
    palette.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Has to follow the two selection colours above, because it derives the highlight from that
    // pair. Called earlier, it would adjust the style's colours and then be overwritten.
    legibleSelection();
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4e));
    palette.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x44));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x33));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    palette.setColor(QPalette::Shadow, Qt::black);
    // setColor without a group writes all groups, so the disabled colours must come after the
    // general ones or they would be lost.
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

EnvironmentOverrides environmentOverrides(const QWidget* widget)
{
    if (!widget) return {};
    const QVariant value = widget->property(kOverridesProperty);
    return value.isValid() ? value.value<EnvironmentOverrides>() : EnvironmentOverrides{};
}

void setEnvironmentOverrides(QWidget* widget, const EnvironmentOverrides& overrides)
{
    if (!widget) return;
    // Read before the property is overwritten, as the comparison below needs the old scheme.
    const EnvironmentOverrides previous = environmentOverrides(widget);
    widget->setProperty(kOverridesProperty, QVariant::fromValue(overrides));
    // The palette is in place before the event goes out, so a handler that resolves its
    // environment already finds the new colours. Setting the same scheme again leaves the widget's
    // palette alone.
    if (overrides.colorScheme && overrides.colorScheme != previous.colorScheme) widget->setPalette(paletteFor(*overrides.colorScheme));
    notifyTree(widget);
}

ViewEnvironment resolveEnvironment(const QWidget* widget)
{
    ViewEnvironment env;
    const auto& desktop = platform::DesktopAppearance::shared();
    env.palette = widget ? widget->palette() : QApplication::palette();
    EnvironmentOverrides merged;
    bool disabledAbove = false;
    // The walk starts at the widget, and a field is filled only while it is unset, so the nearest
    // override wins field by field. If a dialog sets dark and small and a button in it sets
    // regular, the button gets dark and regular. Dialogs inherit from their parent window too,
    // since parentWidget crosses window borders.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const EnvironmentOverrides o = environmentOverrides(w);
        if (!merged.colorScheme) merged.colorScheme = o.colorScheme;
        if (!merged.colorSchemeContrast) merged.colorSchemeContrast = o.colorSchemeContrast;
        if (!merged.controlActiveState) merged.controlActiveState = o.controlActiveState;
        if (!merged.reduceMotion) merged.reduceMotion = o.reduceMotion;
        // An unset optional isn't equal to false, so only an explicit false counts. It is gathered
        // apart from merged because the nearest value must not win here.
        if (o.isEnabled == false) disabledAbove = true;
        if (!merged.controlSize) merged.controlSize = o.controlSize;
    }
    env.colorScheme = merged.colorScheme.value_or(paletteIsDark(env.palette) ? ColorScheme::dark : ColorScheme::light);
    env.colorSchemeContrast = merged.colorSchemeContrast.value_or(
        desktop.increasedContrast() ? ColorSchemeContrast::increased : ColorSchemeContrast::standard);
    const bool windowActive = widget ? widget->isActiveWindow() : true;
    // Only key and inactive are derived from the window; the active state has to come from an
    // override.
    env.controlActiveState = merged.controlActiveState.value_or(windowActive ? ControlActiveState::key : ControlActiveState::inactive);
    env.reduceMotion = merged.reduceMotion.value_or(desktop.reduceMotion());
    // Disabling holds for everything below, whatever a nearer override says.
    env.isEnabled = (widget ? widget->isEnabled() : true) && !disabledAbove;
    env.controlSize = merged.controlSize.value_or(ControlSize::regular);
    return env;
}

} // namespace ostrel
