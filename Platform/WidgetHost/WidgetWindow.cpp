/*
 * Holds one entry view in a frameless window and turns the view's mouse events into a click, a
 * drag or a menu. The event filter follows a gesture from press to release: m_pressedAt is set
 * while a left press may still act, and m_moving tells a drag from a click. A release without a
 * drag opens the view's URL. Closing the window, from the menu or otherwise, emits removed.
 */
#include "Platform/WidgetHost/WidgetWindow.h"

#include "Platform/Log.h"
#include "Platform/UrlOpener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace platform {
namespace {
const Logger& log()
{
    static const Logger logger(subsystem::platformLayer, "WidgetWindow");
    return logger;
}
} // namespace

WidgetWindow::WidgetWindow(WidgetEntryView* view, const WidgetConfiguration& configuration, WidgetFamily family, QString removeText)
    : QWidget(nullptr, Qt::Window | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::NoDropShadowWindowHint),
      m_view(view), m_removeText(std::move(removeText))
{
    setObjectName(QStringLiteral("widgetWindow"));
    setWindowTitle(configuration.displayName);
    // Lets the desktop show through where the view paints nothing, such as outside rounded
    // corners.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(widgetSize(family));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view->setParent(this);
    layout->addWidget(view);
    // The view handles no input of its own: the window takes its clicks.
    view->installEventFilter(this);
}

bool WidgetWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressedAt = mouse->globalPosition().toPoint();
            m_moving = false;
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        // The Manhattan length adds both axes: with a drag distance of 10, moving 6 right and 4
        // down starts the drag, while 5 and 4 still counts as a click.
        if (m_pressedAt && !m_moving && (global - *m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            m_moving = true;
            // The window manager moves the window; without one the window follows the pointer itself.
            if (windowHandle() && windowHandle()->startSystemMove()) m_pressedAt.reset();
            else m_dragOffset = *m_pressedAt - pos();
        }
        // Keeps the grabbed point under the pointer: pressed at (100, 100) in a window at (80,
        // 90), the offset is (20, 10), so a pointer at (130, 100) puts the window at (110, 90).
        // Once a system move has started, m_pressedAt is empty and this is skipped.
        if (m_moving && m_pressedAt) move(global - m_dragOffset);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_pressedAt && !m_moving) openURL();
        m_pressedAt.reset();
        m_moving = false;
        return true;
    }
    case QEvent::ContextMenu: {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("widgetMenu"));
        QAction* remove = menu.addAction(m_removeText);
        connect(remove, &QAction::triggered, this, &QWidget::close);
        menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

void WidgetWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit removed();
}

void WidgetWindow::openURL()
{
    const auto url = m_view->widgetURL();
    if (!url) return;
    if (!UrlOpener::open(*url)) log().error(fmt("The desktop did not open %s", *url));
}

} // namespace platform
