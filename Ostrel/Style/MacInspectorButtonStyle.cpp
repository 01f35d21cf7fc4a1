/*
 * Turns a button's state into a set of visual values in one static function, which the painting
 * code then applies without further decisions about hover or press. The width table serves the
 * size hint, the size policy and the look alike, so layout and drawing agree. Nothing is cached
 * between paints: a change of state shows at the next one.
 */
#include "Ostrel/Style/MacInspectorButtonStyle.h"

#include "Ostrel/Style/CustomRoundButtonStyle.h"
#include "Ostrel/Style/StyledButton.h"

#include <QPainter>

namespace ostrel {
namespace {
constexpr double kLabelSize = 11;
constexpr double kSymbolSize = 12; // the small symbol scale
} // namespace

MacInspectorButtonStyle::MacInspectorButtonStyle(Color accentColor, InspectorButtonWidth widthStyle, RoundedCornerPosition position)
    : m_accentColor(std::move(accentColor)), m_widthStyle(widthStyle), m_position(position)
{
}

std::optional<double> MacInspectorButtonStyle::width(InspectorButtonWidth style)
{
    switch (style) {
    case InspectorButtonWidth::tiny: return 18;
    case InspectorButtonWidth::small: return 25;
    case InspectorButtonWidth::regular: return 37;
    case InspectorButtonWidth::infinite: return std::nullopt;
    }
    // Reached only by a value outside the enumerators, which is treated like the infinite width.
    return std::nullopt;
}

MacInspectorButtonStyle::Look MacInspectorButtonStyle::look(const Color& accent, InspectorButtonWidth widthStyle, RoundedCornerPosition position,
    const ButtonState& state)
{
    const ViewEnvironment& env = state.environment;
    Look l;
    l.isHovering = state.hovered && env.isEnabled && !env.isInactive();
    l.plate = l.isHovering ? accent.opacity(env.isLight() ? 0.14 : 0.2) : Color::system(SystemColor::secondary).opacity(0.16);
    l.plateOpacity = env.isEnabled ? 1.0 : 0.64;
    l.label = l.isHovering ? accent.systemEffect(SystemEffect::rollover) : Color::system(SystemColor::secondary).opacity(env.isEnabled ? 1.0 : 0.5);
    // The label rests half a point above centre and goes half a point below when pressed, a travel
    // of one point.
    l.labelOffsetY = state.pressed ? 0.5 : -0.5;
    l.opacity = state.pressed ? 0.54 : 1.0;
    const double leading = position == RoundedCornerPosition::trailing ? 1 : 5;
    const double trailing = position == RoundedCornerPosition::leading ? 1 : 5;
    // The side named by the position keeps its 5-point corners and the other gets 1: leading gives
    // 5 and 1, trailing gives 1 and 5. Any other position keeps 5 on both.
    l.radii = CornerRadii{leading, trailing, leading, trailing};
    l.height = 24;
    l.width = width(widthStyle);
    return l;
}

QSizePolicy::Policy MacInspectorButtonStyle::horizontalPolicy() const
{
    return m_widthStyle == InspectorButtonWidth::infinite ? QSizePolicy::Expanding : QSizePolicy::Fixed;
}

QSize MacInspectorButtonStyle::sizeHint(const StyledButton& button, const ViewEnvironment&) const
{
    if (const auto w = width(m_widthStyle)) return QSize(int(*w), 24);
    // Without a fixed width the hint comes from the label: a label 41.7 wide is cut to 41 and gets
    // 16 of margin, 57 in all. The expanding policy may then stretch it.
    const QSizeF label = buttonLabelSize(button.systemImageName(), button.text(), FontSpec::system(kLabelSize), 2, kSymbolSize);
    return QSize(int(label.width()) + 16, 24);
}

void MacInspectorButtonStyle::paint(QPainter& painter, const StyledButton& button, const ButtonState& state) const
{
    const Look l = look(m_accentColor, m_widthStyle, m_position, state);
    const ViewEnvironment& env = state.environment;
    // The plate fills the height; a fixed width is centred in whatever the button is given.
    const QRectF bounds(button.rect());
    // A fixed width shrinks when less room is given: 37 in a 30-wide button draws 30, while in a
    // 50-wide one it leaves 6.5 on either side.
    const double w = l.width ? std::min(*l.width, bounds.width()) : bounds.width();
    const QRectF frame(bounds.center().x() - w / 2, bounds.center().y() - l.height / 2, w, l.height);
    painter.setOpacity(l.opacity);
    painter.save();
    // QPainter's opacity replaces the previous value, so the product is formed here: pressed and
    // disabled gives 0.54 * 0.64, about 0.35. The restore brings back the plain opacity for the
    // label.
    painter.setOpacity(l.opacity * l.plateOpacity);
    painter.fillPath(roundedRectPath(frame, l.radii), l.plate.resolve(env));
    painter.restore();
    paintButtonLabel(painter, frame.translated(0, l.labelOffsetY), button.systemImageName(), button.text(), FontSpec::system(kLabelSize),
        l.label.resolve(env), 2, kSymbolSize);
}

} // namespace ostrel
