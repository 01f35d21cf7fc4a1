/*
 * Draws the knob from a Look, a set of values computed by a static function from accent, size,
 * hover state and environment. Pointer events pass through hover, which stores the new state in
 * m_isHovering and moves m_highlight towards 1 or 0. The member look then puts m_highlight in
 * place of the static look's all-or-nothing highlight, so a repaint in mid-fade shows the current
 * strength. The static functions touch no widget state and can be used without an instance.
 */
#include "Ostrel/Style/MacCustomSliderKnob.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/MonospacedDigits.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/ShadowPainter.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace ostrel {
namespace {
// The desktop's standard control text size, in points.
constexpr double systemFontSize = 13;
} // namespace

// The widget's size is fixed here from m_size, so m_size must be initialised before the body runs.
// Without a given size the knob is 44 by 26.
MacCustomSliderKnob::MacCustomSliderKnob(const std::optional<Color>& accentColor, double cornerRadius, const std::optional<QSizeF>& size,
    const std::optional<QString>& displayedValue, QWidget* parent)
    : QWidget(parent),
      m_accentColor(accentColor),
      m_cornerRadius(cornerRadius),
      m_size(size.value_or(knobSize)),
      m_displayedValue(displayedValue),
      m_watcher(new EnvironmentWatcher(this))
{
    setAttribute(Qt::WA_Hover);
    setFixedSize(sizeHint());
    setAccessibleRole(this, QAccessible::StaticText); // read as its name and the value it shows
    setAccessibleName(localized(QStringLiteral("slider_knob")));
    setAccessibleDescription(displayedValue.value_or(QString()));
}

// Multiplying by a further 10 before rounding and dividing by 10 after it keeps one decimal: a
// radius of 6 gives 42, then 4.2.
double MacCustomSliderKnob::innerCornerRadius(double cornerRadius) { return std::round(cornerRadius * 0.7 * 10) / 10; }

// A disabled or inactive environment wins over the pointer, so even an enter event yields false.
bool MacCustomSliderKnob::hoveringAfter(bool entered, const ViewEnvironment& env)
{
    if (!env.isEnabled || env.isInactive()) return false;
    return entered;
}

MacCustomSliderKnob::Look MacCustomSliderKnob::look(const std::optional<Color>& accent, double cornerRadius, const QSizeF& size,
    bool isHovering, const ViewEnvironment& env)
{
    const bool light = env.isLight();
    Look l;
    l.size = size;
    l.cornerRadius = cornerRadius;
    l.innerCornerRadius = innerCornerRadius(cornerRadius);
    l.shadow = env.isIncreasedContrast() ? Color() : colors::Depth::shadow();
    // The accent tint goes in first and so lies beneath the black one. Without an accent the black
    // tint is the only layer.
    if (accent) l.highlight << accent->opacity(light ? 0.08 : 0.11);
    l.highlight << Color::system(SystemColor::black).opacity(light ? 0.075 : 0.36);
    // This is the end state of the fade; the member look overwrites it with the animated value.
    l.highlightOpacity = isHovering ? 1 : 0;
    const Color border = light ? colors::Depth::thick() : colors::Depth::ultraThick();
    l.borderTop = border;
    l.borderBottom = env.isIncreasedContrast() ? border : border.opacity(0.64);
    l.font = FontSpec::system(systemFontSize * 0.9, QFont::Medium).withMonospacedDigits();
    // The text takes the accent only while hovered. It follows the hover flag and not the fading
    // highlight, so it is back to the primary colour while the highlight is still fading out.
    if (!accent || !isHovering) l.text = Color::system(SystemColor::primary);
    else l.text = light ? *accent : accent->systemEffect(SystemEffect::rollover);
    return l;
}

MacCustomSliderKnob::Look MacCustomSliderKnob::look() const
{
    Look l = look(m_accentColor, m_cornerRadius, m_size, m_isHovering, m_watcher->environment());
    l.highlightOpacity = m_highlight;
    return l;
}

void MacCustomSliderKnob::paint(QPainter& painter, const QRectF& bounds, const Look& l, const std::optional<QString>& value,
    const ViewEnvironment& env)
{
    // The plate keeps its own size and is centred in the bounds, whatever room they leave around
    // it.
    const QRectF knob(bounds.center() - QPointF(l.size.width() / 2, l.size.height() / 2), l.size);
    const QPainterPath plate = roundedRectPath(knob, l.cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintShadow(painter, plate, l.shadow.resolve(env), 1, QPointF(0, 1));
    const auto material = VisualEffectView::look(VisualEffectView::Material::contentBackground, std::nullopt,
        VisualEffectView::DepthStyle::lighten, VisualEffectView::DepthLevel::senary6, env);
    VisualEffectView::paint(painter, plate, material);
    if (l.highlightOpacity > 0) {
        // The inset of 2.5 on each side leaves a 39 by 21 area in the default 44 by 26 knob.
        const QPainterPath inner = roundedRectPath(knob.adjusted(2.5, 2.5, -2.5, -2.5), l.innerCornerRadius);
        painter.save();
        // Multiplied with the painter's current opacity, so a fade set by the caller still
        // applies. The inner save and restore keep it off the border and text.
        painter.setOpacity(painter.opacity() * l.highlightOpacity);
        for (const Color& c : l.highlight) painter.fillPath(inner, c.resolve(env));
        painter.restore();
    }
    // The gradient runs from top to bottom over the plate. With increased contrast both stops hold
    // the same colour.
    QLinearGradient border(knob.topLeft(), knob.bottomLeft());
    border.setColorAt(0, l.borderTop.resolve(env));
    border.setColorAt(1, l.borderBottom.resolve(env));
    QPen pen(QBrush(border), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(plate, pen);
    if (value) {
        painter.setPen(l.text.resolve(env));
        drawMonospacedDigits(painter, knob, Qt::AlignCenter, l.font.font(), *value);
    }
    painter.restore();
}

void MacCustomSliderKnob::setDisplayedValue(const std::optional<QString>& value)
{
    if (value == m_displayedValue) return;
    m_displayedValue = value;
    setAccessibleDescription(value.value_or(QString()));
    update();
}

// The default 44 by 26 knob asks for 46 by 30.
QSize MacCustomSliderKnob::sizeHint() const
{
    // Room for the one-point shadow below the plate.
    return {int(std::ceil(m_size.width())) + 2, int(std::ceil(m_size.height())) + 4};
}

void MacCustomSliderKnob::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Leaving the bottom two points out of the bounds centres the plate higher. In the default 46
    // by 30 widget it covers 1 to 27 vertically, with three points below for the shadow and one
    // above.
    paint(painter, QRectF(0, 0, width(), height() - 2), look(), m_displayedValue, m_watcher->environment());
}

void MacCustomSliderKnob::hover(bool entered)
{
    const ViewEnvironment env = m_watcher->environment();
    const bool now = hoveringAfter(entered, env);
    m_isHovering = now;
    // In at once; out with a short fade, unless motion is reduced or the knob is disabled or inactive.
    std::optional<AnimationSpec> motion;
    // An enter event that the hover rule turns down also gets no motion, so a leftover highlight
    // is cleared at once.
    if (!now && !entered) motion = Animator::unlessReducedMotion(AnimationSpec::easeInOut(0.14), env.reduceMotion);
    // The start value is the current m_highlight, so a change in mid-fade goes on from the
    // strength now shown. The callback also requests the repaint that picks up the new text
    // colour.
    Animator::animate(this, QStringLiteral("sliderKnob.hover"), m_highlight, now ? 1.0 : 0.0, motion, [this](const QVariant& v) {
        m_highlight = v.toDouble();
        update();
    });
}

void MacCustomSliderKnob::enterEvent(QEnterEvent* event)
{
    hover(true);
    QWidget::enterEvent(event);
}

void MacCustomSliderKnob::leaveEvent(QEvent* event)
{
    hover(false);
    QWidget::leaveEvent(event);
}

} // namespace ostrel
