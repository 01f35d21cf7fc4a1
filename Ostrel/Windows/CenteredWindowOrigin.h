#pragma once
// Keeps the window that hosts a view at a given width and/or height, centred
// on where it was: each time the view is about to be drawn, a width that
// differs moves the window by half the difference; a height that differs does
// the same and lifts the window by 40 more. Coordinates are Qt's, origin top left.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

class QPropertyAnimation;
class QWidget;

namespace ostrel {

class CenteredWindowOrigin : public QObject {
    Q_OBJECT
public:
    // Belongs to the view and goes with it.
    CenteredWindowOrigin(QWidget* view, std::optional<int> width, std::optional<int> height, bool animated);

    // The window frame for the current one; a missing size keeps that axis.
    static QRect centeredFrame(const QRect& frame, std::optional<int> width, std::optional<int> height);

    // Applies the size to the view's window now; logs "updateOrigin failed: No window." without one.
    void updateOrigin();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<int> m_width;
    std::optional<int> m_height;
    bool m_animated;
    bool m_updateQueued = false;
    QPointer<QPropertyAnimation> m_animation;
};

// Puts a CenteredWindowOrigin behind the view.
CenteredWindowOrigin* centeredWindowOrigin(QWidget* view, std::optional<int> width, std::optional<int> height, bool animated);

} // namespace ostrel
