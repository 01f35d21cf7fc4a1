/*
 * Strokes a ring around a padded frame and, on request, plays a pulse that thins the ring and
 * lights a wide halo over it. Two looks, at rest and at the height of the pulse, are built from
 * the same state and blended by m_progress. setShouldAnimate makes one toggle at once and a second
 * after a delay, sending the progress towards 1 and back to 0. Selection and hover have no
 * animation here; they change both looks at the next repaint.
 */
#include "Ostrel/Style/MacGridItemSelectionBorder.h"
#include "Ostrel/Style/AppColors.h"

#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/ShadowPainter.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace ostrel {
namespace {
double mix(double a, double b, double t) { return a + (b - a) * t; }

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Channels are clamped because a progress outside 0 to 1 would carry them past the valid
    // range. Within it, 0.2 and 0.8 at t = 0.5 give 0.5.
    auto m = [t](float x, float y) { return std::clamp(float(x + (y - x) * t), 0.0f, 1.0f); };
    return QColor::fromRgbF(m(a.redF(), b.redF()), m(a.greenF(), b.greenF()), m(a.blueF(), b.blueF()), m(a.alphaF(), b.alphaF()));
}

// Turns the line into an area that can be filled, so the ring's fill and its shadow use the very
// same shape.
QPainterPath stroked(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(10);
    return stroker.createStroke(path);
}
} // namespace

MacGridItemSelectionBorder::MacGridItemSelectionBorder(bool isSelected, bool isHovering, bool shouldAnimate, double cornerRadius,
    double padding, double strokeWidth, QWidget* parent)
    : QWidget(parent), m_selected(isSelected), m_hovering(isHovering), m_shouldAnimate(shouldAnimate), m_cornerRadius(cornerRadius),
      m_padding(padding), m_strokeWidth(strokeWidth), m_watcher(new EnvironmentWatcher(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Color MacGridItemSelectionBorder::ringColor(bool isSelected, bool isHovering, const ViewEnvironment& env)
{
    const auto blackOrWhite = [&](double opacity) {
        return Color::system(env.isLight() ? SystemColor::black : SystemColor::white).opacity(opacity);
    };
    // Selection is tested first, so hovering over a selected item does not change its ring.
    if (isSelected) {
        if (!env.isInactive()) return colors::accentColorExcludingGraphite().opacity(0.68);
        return blackOrWhite(env.isLight() ? 0.18 : 0.28);
    }
    // The hover ring needs an active window and is also left out with reduced motion.
    if (isHovering && !env.reduceMotion && !env.isInactive()) return blackOrWhite(0.08);
    return blackOrWhite(0);
}

MacGridItemSelectionBorder::Look MacGridItemSelectionBorder::look(bool isSelected, bool isHovering, bool isAnimating, double cornerRadius,
    double padding, double strokeWidth, const ViewEnvironment& env)
{
    const Color ring = ringColor(isSelected, isHovering, env);
    Look look;
    look.cornerRadius = cornerRadius;
    look.padding = padding;
    // The pressed effect applies to the ring colour alone; the shadow below is derived from the
    // plain colour.
    look.ringColor = ring.systemEffect(isAnimating ? SystemEffect::deepPressed : SystemEffect::none);
    // With a stroke width of 2 the pulse thins the ring to 1.6 while the halo grows from 0 to 8.
    look.ringWidth = isAnimating ? strokeWidth * 0.8 : strokeWidth;
    look.ringShadowColor = ring.opacity(isSelected ? 0.16 : 0);
    look.ringShadowRadius = 4;
    look.haloColor = colors::accentColorExcludingGraphite();
    look.haloWidth = isAnimating ? strokeWidth * 4 : 0;
    look.haloOpacity = isAnimating ? 0.28 : 0;
    look.haloBlurRadius = isAnimating ? 1 : 0;
    return look;
}

MacGridItemSelectionBorder::Look MacGridItemSelectionBorder::look(bool isAnimating) const
{
    return look(m_selected, m_hovering, isAnimating, m_cornerRadius, m_padding, m_strokeWidth, m_watcher->environment());
}

void MacGridItemSelectionBorder::paint(QPainter& painter, const QRectF& bounds, const Look& rest, const Look& pulse, double progress,
    const ViewEnvironment& env)
{
    // Padding, corner radius and ring shadow come from the rest look and do not change during a
    // pulse. Lines are centred on the frame's edge, so half their width falls outside it and the
    // padding has to leave room for that.
    const QRectF frame = bounds.adjusted(rest.padding, rest.padding, -rest.padding, -rest.padding);
    const QPainterPath shape = roundedRectPath(frame, rest.cornerRadius);

    const double ringWidth = mix(rest.ringWidth, pulse.ringWidth, progress);
    if (ringWidth > 0) {
        const QPainterPath ring = stroked(shape, ringWidth);
        paintShadow(painter, ring, rest.ringShadowColor.resolve(env), rest.ringShadowRadius);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // Both colours are resolved before mixing, since the blend works on actual channel values.
        painter.fillPath(ring, mix(rest.ringColor.resolve(env), pulse.ringColor.resolve(env), progress));
        painter.restore();
    }

    // Halfway through a pulse with a stroke width of 2 the halo is 4 wide, with opacity 0.14 and
    // blur 0.5. At rest its width is 0 and it is skipped.
    const double haloWidth = mix(rest.haloWidth, pulse.haloWidth, progress);
    const double haloOpacity = std::clamp(mix(rest.haloOpacity, pulse.haloOpacity, progress), 0.0, 1.0);
    if (haloWidth > 0 && haloOpacity > 0) {
        QColor halo = pulse.haloColor.resolve(env);
        halo.setAlphaF(float(halo.alphaF() * haloOpacity));
        paintShadow(painter, stroked(shape, haloWidth), halo, std::max(0.0, mix(rest.haloBlurRadius, pulse.haloBlurRadius, progress)));
    }
}

void MacGridItemSelectionBorder::setSelected(bool selected)
{
    if (selected == m_selected) return;
    m_selected = selected;
    update();
}

void MacGridItemSelectionBorder::setHovering(bool hovering)
{
    if (hovering == m_hovering) return;
    m_hovering = hovering;
    update();
}

void MacGridItemSelectionBorder::setShouldAnimate(bool shouldAnimate)
{
    // The value works as a trigger: a change in either direction plays one pulse, and setting the
    // same value again plays none.
    if (shouldAnimate == m_shouldAnimate) return;
    m_shouldAnimate = shouldAnimate;
    // The pulse plays whatever the reduced-motion setting says.
    toggleAnimating(pulseInAnimation());
    // This second toggle is the partner of the first. Toggles have to stay paired, or
    // m_isAnimating would be left true and the halo would stay lit.
    Animator::after(this, pulseReturnDelay, [this] { toggleAnimating(pulseOutAnimation()); });
}

void MacGridItemSelectionBorder::toggleAnimating(const AnimationSpec& animation)
{
    // The flag is flipped first because it chooses the target. The animation is given the present
    // progress as its start, so a toggle during a run turns back from where the pulse is.
    m_isAnimating = !m_isAnimating;
    Animator::animate(this, QStringLiteral("isAnimating"), m_progress, m_isAnimating ? 1.0 : 0.0, animation, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
}

void MacGridItemSelectionBorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Both looks are rebuilt from the current state, so a change of selection or scheme during a
    // pulse shows at once and leaves the progress untouched.
    paint(painter, QRectF(rect()), look(false), look(true), m_progress, m_watcher->environment());
}

} // namespace ostrel
