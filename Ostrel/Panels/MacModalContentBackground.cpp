/*
 * Fills its whole rectangle with the material from contentLook, then lays a faint dot pattern over
 * it. The environment is read from the watcher at each paint and not kept. contentLook is static,
 * so the item background can paint the same material without an instance.
 */
#include "Ostrel/Panels/MacModalContentBackground.h"

#include "Ostrel/Style/ImagePattern.h"

#include <QPainter>

namespace ostrel {

MacModalContentBackground::MacModalContentBackground(QWidget* parent) : QWidget(parent), m_watcher(new EnvironmentWatcher(this))
{
    setObjectName(QStringLiteral("modalContentBackground"));
}

VisualEffectView::Look MacModalContentBackground::contentLook(const ViewEnvironment& environment)
{
    return VisualEffectView::look(VisualEffectView::Material::contentBackground, std::nullopt, VisualEffectView::DepthStyle::darken,
        VisualEffectView::DepthLevel::primary1, environment);
}

void MacModalContentBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    VisualEffectView::paint(painter, shape, contentLook(m_watcher->environment()));
    // Drawn after the material, which would otherwise cover the dots.
    ImagePattern::paint(painter, QRectF(rect()), images::Pattern::dots3Opaque, patternOpacity);
}

} // namespace ostrel
