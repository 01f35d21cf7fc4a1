#pragma once
// A gallery piece drawn by a function of the painter, the resolved
// environment and the rectangle; it repaints when its environment changes.
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QPainter>
#include <QWidget>
#include <functional>

namespace gallery {

class PaintedPiece : public QWidget {
public:
    using Paint = std::function<void(QPainter&, const ostrel::ViewEnvironment&, const QRectF&)>;
    explicit PaintedPiece(Paint paint) : m_paint(std::move(paint)) { new ostrel::EnvironmentWatcher(this); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_paint(painter, ostrel::resolveEnvironment(this), QRectF(rect()));
    }

private:
    Paint m_paint;
};

} // namespace gallery
