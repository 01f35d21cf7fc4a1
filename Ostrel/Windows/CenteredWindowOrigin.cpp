/*
 * Watches a view's paint events and corrects its window's geometry afterwards, from the event
 * loop. The filter keeps at most one deferred updateOrigin queued; that call gets its target from
 * centeredFrame and either sets it at once or animates to it. Once the frame matches, further
 * paints change nothing, which ends the cycle of resizing and repainting.
 */
#include "Ostrel/Windows/CenteredWindowOrigin.h"

#include "Platform/Log.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "CenteredWindowOrigin");
    return log;
}

constexpr int resizeAnimationMs = 200;
} // namespace

CenteredWindowOrigin::CenteredWindowOrigin(QWidget* view, std::optional<int> width, std::optional<int> height, bool animated)
    : QObject(view), m_width(width), m_height(height), m_animated(animated)
{
    view->installEventFilter(this);
}

QRect CenteredWindowOrigin::centeredFrame(const QRect& frame, std::optional<int> width, std::optional<int> height)
{
    QRect result = frame;
    if (width && *width != frame.width()) {
        // setX keeps the right edge and so alters the width, which is why setWidth has to follow.
        // From x 100 and width 400 to width 342: x becomes 100 + 29 = 129, and the middle stays at
        // 300.
        result.setX(frame.x() + qRound((frame.width() - *width) * 0.5));
        result.setWidth(*width);
    }
    // A matching height skips the lift as well; otherwise the window would climb by 40 with each
    // paint.
    if (height && *height != frame.height()) {
        // Up by 40 beyond centring: the top-left y shrinks.
        result.setY(frame.y() + qRound((frame.height() - *height) * 0.5) - 40);
        result.setHeight(*height);
    }
    return result;
}

void CenteredWindowOrigin::updateOrigin()
{
    // Cleared before the early returns, so that a later paint can queue another attempt whichever
    // way this one ends.
    m_updateQueued = false;
    auto* view = qobject_cast<QWidget*>(parent());
    QWidget* window = view ? view->window() : nullptr;
    if (!window || !window->windowHandle()) {
        logger().debug(QStringLiteral("updateOrigin failed: No window."));
        return;
    }
    // A window on its way to the frame keeps going; measuring it mid-way would move the target.
    if (m_animation && m_animation->state() == QAbstractAnimation::Running) return;
    const QRect current = window->geometry();
    const QRect frame = centeredFrame(current, m_width, m_height);
    if (frame == current) return;
    if (!m_animated) {
        window->setGeometry(frame);
        return;
    }
    auto* animation = new QPropertyAnimation(window, "geometry", this);
    animation->setDuration(resizeAnimationMs);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(current);
    animation->setEndValue(frame);
    // The guarded pointer turns null when the stopped animation deletes itself, so the running
    // check above never reads a deleted object.
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool CenteredWindowOrigin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent() || event->type() != QEvent::Paint) return false;
    auto* view = static_cast<QWidget*>(watched);
    if (!view->window()->windowHandle()) {
        updateOrigin(); // drawn without a window, as into an image
        return false;
    }
    // The frame changes right after this paint, not inside it.
    if (!m_updateQueued) {
        m_updateQueued = true;
        QTimer::singleShot(0, this, &CenteredWindowOrigin::updateOrigin);
    }
    return false;
}

CenteredWindowOrigin* centeredWindowOrigin(QWidget* view, std::optional<int> width, std::optional<int> height, bool animated)
{
    return new CenteredWindowOrigin(view, width, height, animated);
}

} // namespace ostrel
