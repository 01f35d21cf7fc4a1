/*
 * Splits the background into a choice and a drawing step: the static look turns pattern, noise
 * preference and environment into plain values, and the static paint draws those values. The
 * widget itself only stores the two settings and joins the steps in paintEvent, reading the
 * watcher's environment afresh on each repaint. It lets mouse events through, so it can lie under
 * or over other content without taking clicks.
 */
#include "Ostrel/Style/MacContentBackgroundMaterial.h"

#include "Ostrel/Style/ImagePattern.h"

#include <QPainter>

namespace ostrel {

MacContentBackgroundMaterial::MacContentBackgroundMaterial(std::optional<images::Pattern> pattern, bool reduceVisualNoise, QWidget* parent)
    : QWidget(parent), m_pattern(pattern), m_reduceVisualNoise(reduceVisualNoise), m_watcher(new EnvironmentWatcher(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

MacContentBackgroundMaterial::Look MacContentBackgroundMaterial::look(std::optional<images::Pattern> pattern, bool reduceVisualNoise,
    const ViewEnvironment& env)
{
    Look look {VisualEffectView::BlendingMode::behindWindow, VisualEffectView::Material::windowBackground, std::nullopt, 0, Color()};
    if (pattern && !reduceVisualNoise) {
        look.pattern = pattern;
        const bool opaqueDots = *pattern == images::Pattern::dotsOpaque;
        // Opaque dots get 0.06 and other patterns 0.04; increased contrast makes that 0.12 and
        // 0.08. Without a pattern the opacity stays 0 and paint skips the layer.
        look.patternOpacity = (opaqueDots ? 0.06 : 0.04) * (env.isIncreasedContrast() ? 2 : 1);
    }
    // In a dark environment the veil is white at opacity 0, so it shows only once visual noise is
    // reduced.
    if (env.isLight()) look.veil = Color::system(SystemColor::black).opacity(reduceVisualNoise ? 0.04 : 0.02);
    else look.veil = Color::system(SystemColor::white).opacity(reduceVisualNoise ? 0.02 : 0);
    return look;
}

MacContentBackgroundMaterial::Look MacContentBackgroundMaterial::look() const { return look(m_pattern, m_reduceVisualNoise, m_watcher->environment()); }

// Layers go from back to front: material, pattern, veil. The veil has to come last because it
// tints the pattern too.
void MacContentBackgroundMaterial::paint(QPainter& painter, const QRectF& rect, const Look& look, const ViewEnvironment& env)
{
    QPainterPath shape;
    shape.addRect(rect);
    VisualEffectView::paint(painter, shape,
        VisualEffectView::look(look.material, std::nullopt, VisualEffectView::DepthStyle::neutral, VisualEffectView::DepthLevel::neutral, env));
    if (look.pattern) ImagePattern::paint(painter, rect, *look.pattern, look.patternOpacity);
    painter.fillRect(rect, look.veil.resolve(env));
}

void MacContentBackgroundMaterial::setReduceVisualNoise(bool reduceVisualNoise)
{
    if (reduceVisualNoise == m_reduceVisualNoise) return;
    m_reduceVisualNoise = reduceVisualNoise;
    update();
}

void MacContentBackgroundMaterial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), look(), m_watcher->environment());
}

} // namespace ostrel
