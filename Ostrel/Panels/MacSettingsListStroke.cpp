/*
 * Strokes a rounded rectangle without filling it: the static paint() draws on whatever frame it is
 * given, and paintEvent() hands it the widget's own rectangle, pulled in by half a line width.
 */
#include "Ostrel/Panels/MacSettingsListStroke.h"

#include "Ostrel/Style/RoundedRectPath.h"

#include <QPainter>

namespace ostrel {

MacSettingsListStroke::MacSettingsListStroke(double cornerRadius, QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_watcher(new EnvironmentWatcher(this))
{
    // The widget spans the whole panel, so without this it would take the clicks meant for what
    // lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MacSettingsListStroke::paint(QPainter& painter, const QRectF& frame, double cornerRadius, const ViewEnvironment& env)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(strokeColor().resolve(env), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedRectPath(frame, cornerRadius));
    painter.restore();
}

void MacSettingsListStroke::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A 100 by 40 widget strokes a path at (0.5, 0.5) sized 99 by 39.
    const double inset = lineWidth / 2;
    paint(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_cornerRadius, m_watcher->environment());
}

} // namespace ostrel
