/*
 * Measures and paints a compact button whose colours follow the pointer, the window's activity and
 * the pressed state. The look is worked out apart from the painting, as plain values, and paint
 * applies it to the plate first and then to either a tinted symbol image or an elided line of
 * text. Measuring and painting share the same paddings and the same choice of font, so the two
 * have to change together.
 */
#include "Glyphary/Inspector/InspectorButtonStyle.h"

#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/StyledButton.h"
#include "Ostrel/Style/SymbolicIcon.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace glyphary {
namespace {

constexpr double systemFontSize = 13;
constexpr double horizontalPadding = 5;
constexpr double verticalPadding = 2;
constexpr double cornerRadius = 4;

// Used by both sizeHint and paint, so the text is drawn in the font it was measured in.
QFont fontOf(const ostrel::StyledButton& button)
{
    return button.property(InspectorButtonStyle::ownFontProperty).toBool() ? button.font() : InspectorButtonStyle::labelFont();
}

} // namespace

// QFont::resolve takes from the fixed-pitch font just those attributes that the text style's font
// has not set itself.
QFont InspectorButtonStyle::labelFont()
{
    return ostrel::FontSpec::textStyle(ostrel::TextStyle::body).withWeight(QFont::Medium).font().resolve([] {
        QFont mono(QStringLiteral("monospace"));
        mono.setStyleHint(QFont::Monospace);
        mono.setFixedPitch(true);
        return mono;
    }());
}

// Hovering in an active window gives a full-strength accent label on a 16% plate; otherwise the
// primary colour is used at 80% and 8%. Pressing changes neither colour but halves the opacity of
// the whole button.
InspectorButtonStyle::Look InspectorButtonStyle::look(const ostrel::ButtonState& state)
{
    const auto& env = state.environment;
    const bool active = state.hovered && !env.isInactive();
    const ostrel::Color base = active ? ostrel::colors::accentColorExcludingGraphite() : ostrel::Color::system(ostrel::SystemColor::primary);
    return Look{active, base.opacity(active ? 1.0 : 0.8).resolve(env), base.opacity(active ? 0.16 : 0.08).resolve(env), state.pressed ? 0.5 : 1.0};
}

QSize InspectorButtonStyle::sizeHint(const ostrel::StyledButton& button, const ostrel::ViewEnvironment&) const
{
    const QFontMetricsF metrics(fontOf(button));
    // An image takes a square as wide as the font is high. The floor of 13 keeps a narrow text
    // clickable: an advance of 4 gives 13 + 2 * 5 = 23 wide.
    double width = button.systemImageName().isEmpty() ? metrics.horizontalAdvance(button.text()) : metrics.height();
    width = std::max(width, systemFontSize);
    return QSize(qCeil(width + 2 * horizontalPadding), qCeil(metrics.height() + 2 * verticalPadding));
}

void InspectorButtonStyle::paint(QPainter& painter, const ostrel::StyledButton& button, const ostrel::ButtonState& state) const
{
    const Look l = look(state);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(l.opacity);
    const QRectF bounds = QRectF(button.rect());
    QPainterPath plate;
    plate.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.fillPath(plate, l.plate);
    const QRectF content = bounds.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    if (!button.systemImageName().isEmpty()) {
        // The largest whole-pixel square that fits the padded area, centred in it below.
        const int side = int(std::min(content.width(), content.height()));
        const QPixmap pixmap = ostrel::SymbolicIcon::tintedPixmap(button.systemImageName(), QSize(side, side), l.label, button.devicePixelRatioF());
        painter.drawPixmap(QPointF(content.center().x() - side / 2.0, content.center().y() - side / 2.0), pixmap);
    } else {
        const QFont font = fontOf(button);
        painter.setFont(font);
        painter.setPen(l.label);
        // The extra unit of room lets a text that exceeds the content width by a rounding
        // difference through without an ellipsis.
        const QString text = QFontMetricsF(font).elidedText(button.text(), Qt::ElideRight, content.width() + 1);
        painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    painter.restore();
}

std::optional<ostrel::AnimationSpec> InspectorButtonStyle::hoverAnimation(const ostrel::ViewEnvironment&) const { return std::nullopt; }

} // namespace glyphary
