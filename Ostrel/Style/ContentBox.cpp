#include "Ostrel/Style/ContentBox.h"

#include "Ostrel/Style/PathShapes.h"

namespace ostrel {

void ContentBox::paint(QPainter& painter, const QRectF& r, const ViewEnvironment& environment, double highlight) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRect(r, cornerRadius);
    painter.fillPath(shape, colorView(level).resolve(environment));
    if (hoverEffect && highlight > 0) {
        QColor glow = environment.isLight() ? QColor(0, 0, 0) : QColor(255, 255, 255);
        glow.setAlphaF(0.05 * std::clamp(highlight, 0.0, 1.0));
        painter.fillPath(shape, glow);
    }
    painter.restore();
}

} // namespace ostrel
