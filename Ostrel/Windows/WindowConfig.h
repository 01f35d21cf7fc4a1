#pragma once
// Configures the window that hosts a view, each time the view moves into a
// window: which title-bar buttons show, whether dragging the background moves
// the window, whether it ignores the pointer, whether it is restored at the
// next launch, and extra window flags. X11 window managers can hide a button
// but not show it disabled, so a button shows only when it is both visible
// and clickable.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QWidget;
class QWindow;

namespace ostrel {

class WindowConfig : public QObject {
    Q_OBJECT
public:
    enum class WindowButton { close, miniaturize, zoom };
    // The flags that a collection behaviour may set.
    static constexpr Qt::WindowFlags collectionBehaviorFlags = Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint
        | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint | Qt::BypassWindowManagerHint;

    struct Options {
        bool hideWindow = false;
        QList<WindowButton> visibleWindowButtons;
        QList<WindowButton> clickableWindowButtons;
        bool movableByBackground = false;
        bool ignoresMouseEvents = false;
        bool isRestorable = true;
        std::optional<Qt::WindowFlags> collectionBehavior;
    };

    // Belongs to the view and goes with it.
    WindowConfig(QWidget* view, Options options);

    // The window flags the options give a window that has the current ones.
    static Qt::WindowFlags windowFlags(Qt::WindowFlags current, const Options& options);
    // Whether the host may bring the window back at the next launch (true unless configured otherwise).
    static bool isRestorable(const QWidget* window);

    // Starts a move of the window by the pointer; the window system's by default.
    using SystemMove = std::function<bool(QWindow*)>;
    static void setSystemMove(SystemMove move);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void configure();

    Options m_options;
    QPointer<QWidget> m_window;
};

// Puts a WindowConfig behind the view.
WindowConfig* windowConfig(QWidget* view, bool hideWindow, const QList<WindowConfig::WindowButton>& visibleWindowButtons,
    const QList<WindowConfig::WindowButton>& clickableWindowButtons, bool movableByBackground, bool ignoresMouseEvents, bool isRestorable,
    std::optional<Qt::WindowFlags> collectionBehavior);

} // namespace ostrel
