/*
 * Funnels widget events, seen through an event filter, and desktop appearance signals, the accent
 * colour's among them, into fire(), which runs the callback and then emits changed().
 */
#include "Ostrel/Style/EnvironmentWatcher.h"

#include "Platform/DesktopAppearance.h"

namespace ostrel {

EnvironmentWatcher::EnvironmentWatcher(QWidget* widget, std::function<void()> onChange)
    : QObject(widget), m_widget(widget), m_onChange(std::move(onChange))
{
    widget->installEventFilter(this);
    auto& desktop = platform::DesktopAppearance::shared();
    connect(&desktop, &platform::DesktopAppearance::increasedContrastChanged, this, &EnvironmentWatcher::fire);
    connect(&desktop, &platform::DesktopAppearance::reduceMotionChanged, this, &EnvironmentWatcher::fire);
    connect(&desktop, &platform::DesktopAppearance::accentColorChanged, this, &EnvironmentWatcher::fire);
}

bool EnvironmentWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget) {
        const auto type = event->type();
        if (type == environmentChangeEventType() || type == QEvent::PaletteChange || type == QEvent::ActivationChange
            || type == QEvent::EnabledChange || type == QEvent::ParentChange)
            fire();
    }
    // The base filter returns false, so the widget still handles the event itself.
    return QObject::eventFilter(watched, event);
}

void EnvironmentWatcher::fire()
{
    if (!m_widget) return;
    // A callback replaces the default update(), so it has to request any repaint itself. It runs
    // before changed() is emitted, so listeners find its work done.
    if (m_onChange) m_onChange();
    else m_widget->update();
    emit changed();
}

} // namespace ostrel
