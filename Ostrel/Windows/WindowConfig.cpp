/*
 * Applies a set of options to whichever top-level window holds a view. The object is a child and
 * an event filter of the view: a parent change or a show leads to configure(), which finds the
 * current window, remembers it in m_window and gives it the flags from windowFlags() and a
 * restorable property. With movableByBackground it filters the window's events too, and a left
 * press there starts a move. isRestorable() reads the property from the window itself, so it needs
 * no WindowConfig object.
 */
#include "Ostrel/Windows/WindowConfig.h"

#include "Platform/Log.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "WindowConfig");
    return log;
}

const char* restorableProperty = "ostrelIsRestorable";

WindowConfig::SystemMove& systemMove()
{
    static WindowConfig::SystemMove move;
    return move;
}

Qt::WindowFlags buttonHint(WindowConfig::WindowButton button)
{
    switch (button) {
    case WindowConfig::WindowButton::close: return Qt::WindowCloseButtonHint;
    case WindowConfig::WindowButton::miniaturize: return Qt::WindowMinimizeButtonHint;
    case WindowConfig::WindowButton::zoom: return Qt::WindowMaximizeButtonHint;
    }
    return {};
}
} // namespace

WindowConfig::WindowConfig(QWidget* view, Options options) : QObject(view), m_options(std::move(options))
{
    view->installEventFilter(this);
    // A view without a parent is in no window until it is shown as one.
    if (view->parentWidget() || view->isVisible()) configure();
}

Qt::WindowFlags WindowConfig::windowFlags(Qt::WindowFlags current, const Options& options)
{
    // The button hints are cleared first, so a button the window had before does not survive
    // unless the options grant it. With close and zoom visible but only close clickable, the
    // result carries the close hint alone.
    Qt::WindowFlags flags = current & ~(Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Only the hints given count once the window customises them.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    for (const WindowButton button : {WindowButton::close, WindowButton::miniaturize, WindowButton::zoom})
        if (options.visibleWindowButtons.contains(button) && options.clickableWindowButtons.contains(button)) flags |= buttonHint(button);
    flags.setFlag(Qt::WindowTransparentForInput, options.ignoresMouseEvents);
    // Masking both sides limits the exchange to collectionBehaviorFlags, so the window type and
    // the button hints pass through. No value keeps the window's current behaviour flags, while an
    // empty set of flags clears them.
    if (options.collectionBehavior) flags = (flags & ~collectionBehaviorFlags) | (*options.collectionBehavior & collectionBehaviorFlags);
    return flags;
}

bool WindowConfig::isRestorable(const QWidget* window)
{
    // Null and a window that was never configured both give an invalid variant, which counts as
    // restorable; only a stored false says no.
    const QVariant value = window ? window->property(restorableProperty) : QVariant();
    return !value.isValid() || value.toBool();
}

// An empty function brings back the default, QWindow::startSystemMove().
void WindowConfig::setSystemMove(SystemMove move) { systemMove() = std::move(move); }

void WindowConfig::configure()
{
    auto* view = qobject_cast<QWidget*>(parent());
    if (!view) return;
    QWidget* window = view->window();
    // A repeated show in the same window ends here, so the options are applied once per window and
    // later changes by the host are not overwritten.
    if (window == m_window) return;
    if (m_window) m_window->removeEventFilter(this);
    m_window = window;
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // first. None of the other options are applied on this path.
    if (m_options.hideWindow) {
        // Hidden once the show that brought the view here has finished.
        QTimer::singleShot(0, window, [window] { window->hide(); });
        return;
    }
    logger().debug(QStringLiteral("configureWindow"));
    const Qt::WindowFlags flags = windowFlags(window->windowFlags(), m_options);
    if (flags != window->windowFlags()) {
        // overrideWindowFlags() only records the flags in the widget, so the native window must be
        // given them as well. setWindowFlags() would hide a window that is showing, hence its use
        // only before a native window exists.
        if (QWindow* handle = window->windowHandle()) {
            // A shown window keeps its native window and takes the new hints as they are.
            window->overrideWindowFlags(flags);
            handle->setFlags(flags);
        } else {
            window->setWindowFlags(flags);
        }
    }
    window->setProperty(restorableProperty, m_options.isRestorable);
    if (m_options.movableByBackground) window->installEventFilter(this);
}

bool WindowConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)) {
        const auto* view = static_cast<QWidget*>(watched);
        if (view->parentWidget() || event->type() == QEvent::Show) configure();
    }
    if (watched == m_window && m_options.movableByBackground && event->type() == QEvent::MouseButtonPress) {
        // A press that reaches the window itself fell on its background (or on a child that takes no clicks).
        const auto* press = static_cast<QMouseEvent*>(event);
        QWindow* handle = m_window->windowHandle();
        if (press->button() == Qt::LeftButton && handle) {
            const bool moving = systemMove() ? systemMove()(handle) : handle->startSystemMove();
            // The press is consumed only when a move began; otherwise the window handles it as an
            // ordinary click.
            if (moving) return true;
        }
    }
    return false;
}

WindowConfig* windowConfig(QWidget* view, bool hideWindow, const QList<WindowConfig::WindowButton>& visibleWindowButtons,
    const QList<WindowConfig::WindowButton>& clickableWindowButtons, bool movableByBackground, bool ignoresMouseEvents, bool isRestorable,
    std::optional<Qt::WindowFlags> collectionBehavior)
{
    return new WindowConfig(view,
        {hideWindow, visibleWindowButtons, clickableWindowButtons, movableByBackground, ignoresMouseEvents, isRestorable, collectionBehavior});
}

} // namespace ostrel
