/*
 * Turns a corner position and a button's state into fonts, colours and measures, then draws from
 * them. sizeHint() and paint() both start from look(), so a button is measured with the font,
 * padding and spacing it is drawn with. paint() lays down plate, glow and label in that order, the
 * last two through free functions that take plain values.
 */
#include "Ostrel/Style/CustomRoundButtonStyle.h"

#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/MonospacedDigits.h"
#include "Ostrel/Style/StyledButton.h"
#include "Ostrel/Style/SymbolIcons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace ostrel {
namespace {
struct SizeRow {
    ControlSize size;
    double fontSize;
    QFont::Weight weight;
    double vertical;
    double horizontal;
};
constexpr SizeRow kSizes[] = {
    {ControlSize::mini, 10, QFont::DemiBold, 4, 8},
    {ControlSize::small, 11, QFont::Bold, 6, 11},
    {ControlSize::regular, 14, QFont::Bold, 8, 13},
    {ControlSize::large, 16, QFont::Bold, 10, 16},
};
// Used for a control size with no row above; its own size field is never compared.
constexpr SizeRow kOther{ControlSize::regular, 13, QFont::Bold, 8, 13};

const SizeRow& sizeRow(ControlSize size)
{
    for (const auto& row : kSizes)
        if (row.size == size) return row;
    return kOther;
}
} // namespace

CustomRoundButtonStyle::CustomRoundButtonStyle(std::optional<QString> systemImageName, RoundedCornerPosition position)
    : m_systemImageName(std::move(systemImageName)), m_position(position)
{
}

FontSpec CustomRoundButtonStyle::font(ControlSize size)
{
    const SizeRow& row = sizeRow(size);
    return FontSpec::system(row.fontSize, row.weight);
}

double CustomRoundButtonStyle::paddingHorizontal(ControlSize size) { return sizeRow(size).horizontal; }
double CustomRoundButtonStyle::paddingVertical(ControlSize size) { return sizeRow(size).vertical; }

CustomRoundButtonStyle::Look CustomRoundButtonStyle::look(RoundedCornerPosition position, const ButtonState& state)
{
    const ViewEnvironment& env = state.environment;
    const bool light = env.isLight();
    const double horizontal = paddingHorizontal(env.controlSize);
    // A rounded side gets radius 12, the other 1: leading gives 12 and 1, all gives 12 on both
    // sides.
    const double leadingRadius = position == RoundedCornerPosition::leading || position == RoundedCornerPosition::all ? 12 : 1;
    const double trailingRadius = position == RoundedCornerPosition::trailing || position == RoundedCornerPosition::all ? 12 : 1;
    Look l;
    // Medium replaces the table's weight, so only the table's point size reaches the drawn label.
    l.font = font(env.controlSize).withWeight(QFont::Medium).withMonospacedDigits();
    l.foreground = colors::primaryReadingText();
    l.contentOpacity = state.pressed ? 0.5 : 1.0;
    l.spacing = 2;
    const double vertical = paddingVertical(env.controlSize);
    // Only the side the position names keeps the full horizontal padding. At regular size, 13,
    // leading gives 13 left and 11 right, while all gives 11 on both.
    l.padding = QMarginsF(position == RoundedCornerPosition::leading ? horizontal : horizontal - 2, vertical,
        position == RoundedCornerPosition::trailing ? horizontal : horizontal - 2, vertical);
    l.radii = CornerRadii{leadingRadius, trailingRadius, leadingRadius, trailingRadius};
    l.maskRadii = l.radii;
    l.plate = colors::primaryReadingText().opacity(light ? 0.1 : 0.12);
    l.hasGlow = !env.reduceMotion;
    l.glowOpacity = l.hasGlow && state.hovered && !env.isInactive() ? 1.0 : 0.0;
    l.glowDiameter = 84;
    // 42 is the glow's radius: a mouse offset of (0, 0) puts the centre at (42, 42), and one of
    // (-10, -5) moves it to (52, 47).
    l.glowCentre = QPointF(42 - state.mouseOffset.x(), 42 - state.mouseOffset.y());
    l.glowCentreColor = Color::system(SystemColor::white).opacity(light ? 0.48 : 0.28);
    l.glowAnimation = l.hasGlow ? std::optional(AnimationSpec::easeOut()) : std::nullopt;
    return l;
}

std::optional<AnimationSpec> CustomRoundButtonStyle::hoverAnimation(const ViewEnvironment& env) const
{
    return env.reduceMotion ? std::nullopt : std::optional(AnimationSpec::easeOut());
}

// The gap counts only when symbol and text are both there. A symbol 16 wide, spacing 2 and text
// 40.3 wide make 58.3, rounded up to 59 so the text keeps its full width.
QSizeF buttonLabelSize(const QString& symbol, const QString& text, const FontSpec& font, double spacing, qreal symbolSize)
{
    const QFontMetricsF metrics(font.font());
    const double textWidth = text.isEmpty() ? 0 : lineWidth(font, text);
    const double imageWidth = symbol.isEmpty() ? 0 : symbolSize;
    const double gap = !symbol.isEmpty() && !text.isEmpty() ? spacing : 0;
    return QSizeF(std::ceil(imageWidth + gap + textWidth), std::ceil(std::max(text.isEmpty() ? 0.0 : metrics.height(), imageWidth)));
}

void paintButtonLabel(QPainter& painter, const QRectF& rect, const QString& symbol, const QString& text, const FontSpec& font,
    const QColor& color, double spacing, qreal symbolSize)
{
    const QSizeF size = buttonLabelSize(symbol, text, font, spacing, symbolSize);
    double x = rect.center().x() - size.width() / 2;
    if (!symbol.isEmpty()) {
        const QPixmap pixmap = SymbolIcons::tintedPixmap(symbol, QSize(int(symbolSize), int(symbolSize)), color,
            painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
        painter.drawPixmap(QPointF(x, rect.center().y() - symbolSize / 2), pixmap);
        x += symbolSize + (text.isEmpty() ? 0 : spacing);
    }
    if (!text.isEmpty()) {
        painter.setPen(color);
        drawLine(painter, QRectF(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, font, text);
    }
}

QSize CustomRoundButtonStyle::sizeHint(const StyledButton& button, const ViewEnvironment& env) const
{
    ButtonState state;
    state.environment = env;
    const Look l = look(m_position, state);
    // The symbol is 2 larger than the font's point size, as in paint(); change both together or
    // the label no longer matches its button.
    const QSizeF label = buttonLabelSize(m_systemImageName.value_or(QString()), button.text(), l.font, l.spacing, l.font.pointSize + 2);
    return QSizeF(label.width() + l.padding.left() + l.padding.right(), label.height() + l.padding.top() + l.padding.bottom()).toSize();
}

void CustomRoundButtonStyle::paint(QPainter& painter, const StyledButton& button, const ButtonState& state) const
{
    const Look l = look(m_position, state);
    const ViewEnvironment& env = state.environment;
    const QRectF bounds(button.rect());
    painter.fillPath(roundedRectPath(bounds, l.radii), l.plate.resolve(env));
    // A hover level of 0.5 draws the glow at half strength; in an inactive window glowOpacity is 0
    // whatever the level.
    const double glow = l.glowOpacity > 0 ? state.hoverLevel * l.glowOpacity : 0.0;
    if (l.hasGlow && glow > 0)
        paintPointerGlow(painter, roundedRectPath(bounds.adjusted(1, 1, -1, -1), l.maskRadii), l.glowCentre, l.glowDiameter,
            l.glowCentreColor.resolve(env), glow);
    painter.save();
    // Set only after the plate and glow are down, so pressing fades the label alone.
    painter.setOpacity(l.contentOpacity);
    paintButtonLabel(painter, bounds.marginsRemoved(l.padding), m_systemImageName.value_or(QString()), button.text(), l.font,
        l.foreground.resolve(env), l.spacing, l.font.pointSize + 2);
    painter.restore();
}

void paintPointerGlow(QPainter& painter, const QPainterPath& mask, const QPointF& centre, double diameter, const QColor& centreColor,
    double opacity)
{
    painter.save();
    // Intersecting keeps any clip the caller has set, just as the opacity below is multiplied into
    // the current one. The save() and restore() pair stops the clip and blend mode reaching the
    // label.
    painter.setClipPath(mask, Qt::IntersectClip);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.setOpacity(painter.opacity() * opacity);
    QRadialGradient gradient(centre, diameter / 2);
    gradient.setColorAt(0, centreColor);
    // The same colour at alpha 0, reached exactly at the circle's edge, so the glow ends without a
    // rim.
    QColor rim = centreColor;
    rim.setAlpha(0);
    gradient.setColorAt(1, rim);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
    painter.restore();
}

} // namespace ostrel
