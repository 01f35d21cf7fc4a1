/*
 * An event filter, owned by the widget it watches, calls a stored function on palette and parent
 * changes, after follow() has called it once directly.
 */
#include "Lumbra/PaletteFollower.h"

#include <QEvent>
#include <QWidget>

namespace lumbra {

void PaletteFollower::follow(QWidget* widget, std::function<void()> apply)
{
    if (!widget || !apply) return;
    apply();
    new PaletteFollower(widget, std::move(apply));
}

PaletteFollower::PaletteFollower(QWidget* widget, std::function<void()> apply) : QObject(widget), m_apply(std::move(apply))
{
    widget->installEventFilter(this);
}

bool PaletteFollower::eventFilter(QObject* watched, QEvent* event)
{
    // A new parent can bring a different inherited palette.
    if (watched == parent() && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)) m_apply();
    return QObject::eventFilter(watched, event);
}

} // namespace lumbra
