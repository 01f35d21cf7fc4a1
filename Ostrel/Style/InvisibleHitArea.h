#pragma once
// A practically invisible surface that still takes the pointer: hover regions
// and click or drag targets are attached to it. It fills its frame with the
// primary colour at opacity 0.0001, which draws nothing visible.
#include "Ostrel/Style/Color.h"

#include <QPointF>
#include <QWidget>

namespace ostrel {

class InvisibleHitArea : public QWidget {
    Q_OBJECT
public:
    explicit InvisibleHitArea(QWidget* parent = nullptr);

    static Color fill() { return Color::system(SystemColor::primary).opacity(0.0001); }
    bool isHovering() const { return m_hovering; }

signals:
    void hoverChanged(bool hovering);
    // Pointer positions in global coordinates, so that a drag is measured
    // independently of where the area itself moves meanwhile.
    void pressed(QPointF globalPosition);
    void moved(QPointF globalPosition);
    void released(QPointF globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovering(bool hovering);
    bool m_hovering = false;
};

} // namespace ostrel
