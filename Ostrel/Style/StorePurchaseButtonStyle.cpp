/*
 * Describes and draws the buy button in two stages. look() resolves label, button state and sweep
 * progress into one plain Look value, and contentSize() measures title, checkmark and suffix from
 * it. sizeHint() and paint() both go through these two, so the space asked for matches what is
 * drawn. paint() lays shadow, plate, sheen, glow, edge and sweep over each other before the
 * content. The progress is read from a StorePurchaseButton; other buttons count as -1, where the
 * sweep has no length.
 */
#include "Ostrel/Style/StorePurchaseButtonStyle.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/CustomRoundButtonStyle.h"
#include "Ostrel/Style/MonospacedDigits.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/ShadowPainter.h"
#include "Ostrel/Style/StorePurchaseButton.h"
#include "Ostrel/Style/StyledButton.h"
#include "Ostrel/Style/SymbolIcons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

namespace ostrel {

namespace {
constexpr const char* kCheckmark = "checkmark";
// Counted in contentSize() and again when paint() moves past the checkmark; the two must agree or
// the content sits off centre.
constexpr double kCheckmarkSpacing = 2;

QFont kerned(const FontSpec& fontSpec, double kerning)
{
    QFont font = fontSpec.font();
    if (kerning != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, kerning);
    return font;
}
} // namespace

StorePurchaseButtonStyle::StorePurchaseButtonStyle(bool displaysAttentionEffect, std::optional<QString> localizedSuffix,
    std::optional<SuffixPosition> suffixPosition, bool isPurchased)
    : m_displaysAttentionEffect(displaysAttentionEffect), m_suffix(std::move(localizedSuffix)),
      m_position(suffixPosition.value_or(SuffixPosition::trailing)), m_isPurchased(isPurchased)
{
}

StorePurchaseButtonStyle::Paddings StorePurchaseButtonStyle::paddings(ControlSize size)
{
    switch (size) {
    case ControlSize::mini: return {4, 3, 8};
    case ControlSize::small: return {6, 4, 11};
    case ControlSize::regular: return {8, 5, 13};
    case ControlSize::large: return {10, 6, 16};
    }
    return {8, 5, 13};
}

// Radii of half the shorter side leave no room for the continuous corner's reach, so
// roundedRectPath() makes these ends circular.
QPainterPath StorePurchaseButtonStyle::pill(const QRectF& rect) { return roundedRectPath(rect, std::min(rect.width(), rect.height()) / 2); }

QPainterPath StorePurchaseButtonStyle::trimmedPath(const QPainterPath& path, double from, double to)
{
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    QPainterPath part;
    // Written as a negation so that NaN also ends here with an empty path.
    if (!(to > from) || path.isEmpty()) return part;
    const double length = path.length();
    // About one straight piece per unit of length: from 0.5 to 0.75 of a path 200 long gives 50
    // steps.
    const int steps = std::max(2, int(std::ceil((to - from) * length / 1.0)));
    // percentAtLength() is needed because a curve's percent does not advance evenly with its
    // length.
    part.moveTo(path.pointAtPercent(path.percentAtLength(from * length)));
    for (int i = 1; i <= steps; ++i) part.lineTo(path.pointAtPercent(path.percentAtLength((from + (to - from) * i / steps) * length)));
    return part;
}

StorePurchaseButtonStyle::Look StorePurchaseButtonStyle::look(const QString& label, const ButtonState& state, double p) const
{
    const ViewEnvironment& env = state.environment;
    const Paddings pad = paddings(env.controlSize);
    Look l;
    l.font = CustomRoundButtonStyle::font(env.controlSize).withMonospacedDigits();
    l.foreground = Color::system(SystemColor::white);
    l.contentOpacity = state.pressed ? 0.5 : 1.0;
    l.showsCheckmark = m_isPurchased;
    l.contentOffsetY = state.pressed && !m_isPurchased ? 0.5 : 0;
    const double vertical = m_position == SuffixPosition::bottom ? pad.verticalBottom : pad.verticalTrailing;
    l.padding = QMarginsF(pad.horizontal, vertical, pad.horizontal, vertical);
    l.suffixPosition = m_position;
    l.suffixKerning = 0;
    l.suffixSpacing = 0;
    // A bought button drops both label and suffix; the suffix stays empty, which contentSize() and
    // paint() test for.
    if (m_isPurchased) {
        l.title = localized(QStringLiteral("purchased"));
    } else {
        l.title = label;
        if (m_suffix) {
            if (m_position == SuffixPosition::bottom) {
                l.suffix = *m_suffix;
                l.suffixFont = FontSpec::textStyle(TextStyle::caption).withWeight(QFont::Normal);
                l.suffixKerning = 0.1;
                l.suffixSpacing = -2;
            } else {
                l.suffix = QStringLiteral("/ ") + *m_suffix;
                l.suffixFont = l.font.withWeight(QFont::Normal);
                l.suffixSpacing = 4;
            }
        }
    }
    // The order decides: bought wins over inactive, and inactive over pressed.
    if (m_isPurchased) l.plate = colors::lightGray();
    else if (env.isInactive()) l.plate = Color::system(SystemColor::gray);
    else l.plate = colors::accentColorExcludingGraphite(state.pressed ? SystemEffect::deepPressed : SystemEffect::none);
    l.plateShadow = Color::system(SystemColor::black).opacity(0.24);
    l.sheen = {Color::system(SystemColor::white).opacity(0.08), Color::system(SystemColor::clear), Color::system(SystemColor::black).opacity(0.11)};
    l.hasGlow = !env.reduceMotion;
    l.glowOpacity = env.isInactive() ? 0 : 1;
    l.glowDiameter = 84;
    // Relative to the plate's top left, which paint() adds. 42 is half the diameter, so with a
    // zero offset the glow's bounding square starts at that corner.
    l.glowCentre = QPointF(42 - state.mouseOffset.x(), 42 - state.mouseOffset.y());
    l.glowCentreColor = Color::system(SystemColor::white).opacity(0.28);
    l.glowAnimation = AnimationSpec::easeOut();
    const Color stroke = Color::asset(QStringLiteral("storePurchaseButtonStrokeColor"));
    // Colours from top to bottom: the stronger end is the lower edge in light appearance and the
    // upper half otherwise.
    l.edge = env.isLight() ? QList<Color>{stroke.opacity(0.06), stroke.opacity(0.06), stroke.opacity(0.18)}
                           : QList<Color>{stroke.opacity(0.18), stroke.opacity(0.18), stroke.opacity(0.06)};
    l.edgeWidth = 1;
    l.hasSweep = !env.reduceMotion && m_displaysAttentionEffect && !m_isPurchased;
    // Fractions of the outline's length, moving back towards its start as p rises from -1 to 0. At
    // p = -1 they are 1 and 1.5, which trimmedPath() clamps to nothing; at -0.5 they are 0.5 and
    // 0.75; at 0 both are 0, nothing again. Opacity holds at 1 up to -0.5 and then falls towards
    // 0.5, while the blur shrinks from 3 to 0.
    l.sweepFrom = -p;
    l.sweepTo = -1.5 * p;
    l.sweepOpacity = std::min(1.0, 0.5 - p);
    l.sweepBlurRadius = std::abs(p) * 3;
    l.sweepWidth = 4;
    l.sweepColor = Color::system(SystemColor::white).opacity(0.8);
    return l;
}

std::optional<AnimationSpec> StorePurchaseButtonStyle::hoverAnimation(const ViewEnvironment& env) const
{
    return env.reduceMotion ? std::nullopt : std::optional(AnimationSpec::easeOut());
}

QSizeF StorePurchaseButtonStyle::contentSize(const Look& l) const
{
    const QFontMetricsF title(l.font.font());
    const double symbol = l.font.pointSize;
    QSizeF size(lineWidth(l.font, l.title), title.height());
    if (l.showsCheckmark) size.rwidth() += symbol + kCheckmarkSpacing;
    if (!l.suffix.isEmpty()) {
        const QFont suffixFont = kerned(l.suffixFont, l.suffixKerning);
        const double suffixWidth = lineWidth(l.suffixFont, suffixFont, l.suffix);
        if (l.suffixPosition == SuffixPosition::bottom) {
            // Stacked, the wider line counts, the suffix together with the 4 that paint() indents
            // it by: a title of 60 by 16 and a suffix of 40 by 13 give 60 by 27. Side by side they
            // give 104 by 16.
            size = QSizeF(std::max(size.width(), suffixWidth + 4), size.height() + QFontMetricsF(suffixFont).height() + l.suffixSpacing);
        } else {
            size.rwidth() += l.suffixSpacing + suffixWidth;
        }
    }
    return size;
}

QSize StorePurchaseButtonStyle::sizeHint(const StyledButton& button, const ViewEnvironment& env) const
{
    ButtonState state;
    state.environment = env;
    // Pressing and the sweep change position, colour or opacity but not the content's size, so a
    // plain state and -1 serve here.
    const Look l = look(button.text(), state, -1);
    const QSizeF content = contentSize(l);
    // The plate leaves a point at each side and 1.5 below for its thin shadow.
    return QSizeF(std::ceil(content.width() + l.padding.left() + l.padding.right() + 2),
        std::ceil(content.height() + l.padding.top() + l.padding.bottom() + 1.5))
        .toSize();
}

void StorePurchaseButtonStyle::paint(QPainter& painter, const StyledButton& button, const ButtonState& state) const
{
    const auto* purchase = qobject_cast<const StorePurchaseButton*>(&button);
    const double p = purchase ? purchase->startEffectPercentage() : -1;
    const Look l = look(button.text(), state, p);
    const ViewEnvironment& env = state.environment;
    const QRectF bounds(button.rect());
    const QRectF plate = bounds.adjusted(1, 0, -1, -1.5); // room for the thin shadow under the lower edge
    const QPainterPath shape = pill(plate);

    // Plate with its thin shadow.
    paintShadow(painter, pill(plate.adjusted(1, 0, -1, 0)), l.plateShadow.resolve(env), 1, QPointF(0, 1));
    painter.fillPath(shape, l.plate.resolve(env));
    // Sheen.
    QLinearGradient sheen(plate.topLeft(), plate.bottomLeft());
    // Three colours land at 0, 0.5 and 1; the division needs at least two.
    for (int i = 0; i < l.sheen.size(); ++i) sheen.setColorAt(double(i) / (l.sheen.size() - 1), l.sheen[i].resolve(env));
    painter.fillPath(shape, sheen);
    // Glow under the pointer.
    const double glow = l.hasGlow ? state.hoverLevel * l.glowOpacity : 0;
    if (glow > 0)
        paintPointerGlow(painter, pill(plate.adjusted(2, 2, -2, -2)), plate.topLeft() + l.glowCentre, l.glowDiameter,
            l.glowCentreColor.resolve(env), glow);
    // Edge, inside the frame.
    QLinearGradient edge(plate.topLeft(), plate.bottomLeft());
    for (int i = 0; i < l.edge.size(); ++i) edge.setColorAt(double(i) / (l.edge.size() - 1), l.edge[i].resolve(env));
    QPen edgePen(QBrush(edge), l.edgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    edgePen.setMiterLimit(10);
    painter.setPen(edgePen);
    painter.setBrush(Qt::NoBrush);
    // Pulled in by half the pen width, so the stroke's outer side ends on the plate's outline.
    painter.drawPath(pill(plate.adjusted(0.5, 0.5, -0.5, -0.5)));
    // Light sweep.
    if (l.hasSweep) {
        const QPainterPath part = trimmedPath(pill(plate.adjusted(1, 1, -1, -1)), l.sweepFrom, l.sweepTo);
        if (!part.isEmpty() && l.sweepOpacity > 0) {
            // paintShadow() fills its shape, so the open line is first widened into an area;
            // filled as it is, it would cover the space between the line and its chord.
            QPainterPathStroker stroker;
            stroker.setWidth(l.sweepWidth);
            QColor colour = l.sweepColor.resolve(env);
            // The sweep's opacity multiplies the colour's own: at p = -0.2 that is 0.8 * 0.7 =
            // 0.56.
            colour.setAlphaF(colour.alphaF() * float(l.sweepOpacity));
            painter.save();
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            paintShadow(painter, stroker.createStroke(part), colour, l.sweepBlurRadius);
            painter.restore();
        }
    }

    // Content.
    painter.save();
    // Affects the content alone: a pressed button's text and checkmark dim while the plate,
    // already painted, does not.
    painter.setOpacity(l.contentOpacity);
    const QColor foreground = l.foreground.resolve(env);
    const QRectF content = plate.marginsRemoved(l.padding).translated(0, l.contentOffsetY);
    const QSizeF size = contentSize(l);
    const QFont titleFont = l.font.font();
    const QFontMetricsF titleMetrics(titleFont);
    double x = content.center().x() - size.width() / 2;
    double top = content.center().y() - size.height() / 2;
    if (l.showsCheckmark) {
        const double symbol = l.font.pointSize;
        painter.drawPixmap(QPointF(x, top + (titleMetrics.height() - symbol) / 2),
            SymbolIcons::tintedPixmap(QString::fromLatin1(kCheckmark), QSize(int(symbol), int(symbol)), foreground,
                painter.device() ? painter.device()->devicePixelRatioF() : 1.0));
        x += symbol + kCheckmarkSpacing;
    }
    painter.setPen(foreground);
    const double titleWidth = lineWidth(l.font, l.title);
    const QFont suffixFont = kerned(l.suffixFont, l.suffixKerning);
    // This branch can ignore x, which the checkmark advances, because look() never combines a
    // checkmark with a suffix.
    if (l.suffixPosition == SuffixPosition::bottom && !l.suffix.isEmpty()) {
        drawLine(painter, QRectF(content.left(), top, content.width(), titleMetrics.height()), Qt::AlignHCenter | Qt::AlignVCenter, l.font, l.title);
        // The indent on the left alone moves the centre 2 to the right: content from 10 to 110
        // centres the title on 60 and the suffix on 62.
        drawLine(painter, QRectF(content.left() + 4, top + titleMetrics.height() + l.suffixSpacing, content.width() - 4, QFontMetricsF(suffixFont).height()),
            Qt::AlignHCenter | Qt::AlignVCenter, l.suffixFont, suffixFont, l.suffix);
    } else {
        drawLine(painter, QRectF(x, top, titleWidth + 1, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, l.font, l.title);
        if (!l.suffix.isEmpty()) {
            // With the title at 20 and 60 wide, a spacing of 4 puts the suffix at 84.
            x += titleWidth + l.suffixSpacing;
            drawLine(painter, QRectF(x, top, content.right() - x + 4, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, l.suffixFont, suffixFont, l.suffix);
        }
    }
    painter.restore();
}

} // namespace ostrel
