#pragma once
// An application icon as a square card that turns about its vertical axis in
// perspective: it starts on its back and turns to its front 0.28 s after it
// shows; each time the pointer enters or leaves it, it turns to the other side
// (the showing side swings away ease-in over 0.11 s and blurs, the other swings
// in with an overshoot over 0.22 s) and brightens a little while the pointer is
// over it. With reduced motion it never turns and shows only its front.
#include <QImage>
#include <QWidget>
#include <optional>

namespace ostrel {

class FlippableAppIcon : public QWidget {
    Q_OBJECT
public:
    // A missing front is the application's icon (or the framework's fallback,
    // each at its own size); a missing back is the framework's "appIconBackside".
    FlippableAppIcon(std::optional<QImage> frontside, std::optional<QImage> backside, double length, QWidget* parent = nullptr);

    bool frontsideVisible() const { return m_frontsideVisible; }
    bool backsideVisible() const { return m_backsideVisible; }
    bool isHovering() const { return m_hovering; }
    double length() const { return m_length; }
    const QImage& backside() const { return m_backside; }

    // The angles (degrees) the sides are drawn at now, and the hover brightening.
    double backAngle() const;
    double frontAngle() const;
    double brightness() const { return m_brightness; }

    void flip();
    // The rounded placeholder for a missing back picture, for a square of a side.
    static QImage placeholder(double side);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void hover(bool hovering);
    void toggle(bool front, bool animated, bool overshoot);
    QImage frontImage() const;

    std::optional<QImage> m_frontside;
    QImage m_backside;
    double m_length;
    bool m_frontsideVisible = false;
    bool m_backsideVisible = true;
    bool m_hovering = false;
    double m_frontLevel = 0;
    double m_backLevel = 1;
    double m_brightness = 0;
};

} // namespace ostrel
