/*
 * Paints a plain rectangle in the look that MacModalContentBackground::contentLook gives, so an
 * item shares the material of the content area, then fills it with translucent white when lift
 * returns a colour.
 */
#include "Ostrel/Panels/MacModalContentItemBackground.h"

#include "Ostrel/Panels/MacModalContentBackground.h"

#include <QPainter>

namespace ostrel {

MacModalContentItemBackground::MacModalContentItemBackground(QWidget* parent) : QWidget(parent), m_watcher(new EnvironmentWatcher(this))
{
    setObjectName(QStringLiteral("modalContentItemBackground"));
}

std::optional<Color> MacModalContentItemBackground::lift(const ViewEnvironment& environment)
{
    if (!environment.isLight()) return std::nullopt;
    return Color::system(SystemColor::white).opacity(0.18);
}

void MacModalContentItemBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // One reading serves both layers, so the material and the lift cannot come from different
    // schemes.
    const ViewEnvironment environment = m_watcher->environment();
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    VisualEffectView::paint(painter, shape, MacModalContentBackground::contentLook(environment));
    // An empty optional, as in the dark scheme, skips the fill and leaves the bare material.
    if (const auto white = lift(environment)) painter.fillRect(rect(), white->resolve(environment));
}

} // namespace ostrel
