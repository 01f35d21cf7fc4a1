#pragma once
// A small round button with a question mark in the framework's button
// colours. It scales with the control size, shows the pressed face while
// held, fades its rim in dark appearance unless contrast is increased, and is
// drawn at half opacity when disabled. A press that ends anywhere, also
// outside the button, runs the action once; nothing is animated.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QAbstractButton>
#include <functional>

namespace ostrel {

class HelpButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        double side;
        double glyphSize;
        Color face;
        Color shadowColor;
        double shadowRadius;
        QPointF shadowOffset;
        Color rimTop;
        Color rimBottom;
        double rimWidth;
        FontSpec glyphFont;
        Color glyphColor;
        double glyphLeadingPadding;
        double opacity;
    };

    explicit HelpButton(std::function<void()> action, QWidget* parent = nullptr);

    // Side and glyph size of a control size.
    static std::pair<double, double> metrics(ControlSize size);
    static Look look(bool isPressed, const ViewEnvironment& environment);
    Look look() const;
    static void paint(QPainter& painter, const QRectF& bounds, const Look& look, const ViewEnvironment& environment,
        Qt::LayoutDirection direction = Qt::LeftToRight);

    bool isPressed() const { return isDown(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static void paintFace(QPainter& painter, const QRectF& bounds, const Look& look, const ViewEnvironment& environment,
        Qt::LayoutDirection direction);
    std::function<void()> m_action;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
