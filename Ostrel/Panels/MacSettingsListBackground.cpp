#include "Ostrel/Panels/MacSettingsListBackground.h"

#include "Ostrel/Style/RoundedRectPath.h"

#include <QPainter>

namespace ostrel {

MacSettingsListBackground::MacSettingsListBackground(double cornerRadius, QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_watcher(new EnvironmentWatcher(this))
{
    // The rows lie on the panel: it lets the pointer through to them (a widget that ignores
    // the mouse hides its children from it too).
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MacSettingsListBackground::paint(QPainter& painter, const QRectF& rect, double cornerRadius, const ViewEnvironment& env)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRectPath(rect, cornerRadius), backgroundColor().resolve(env));
    painter.restore();
}

void MacSettingsListBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_cornerRadius, m_watcher->environment());
}

} // namespace ostrel
