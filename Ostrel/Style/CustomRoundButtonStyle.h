#pragma once
// The general push-button look: an optional symbol and the label in one row,
// medium-weight text sized by the control size, on a softly tinted plate whose
// corners can be squared off on one side. While the pointer is over the
// button in an active window a soft white glow lights the plate; pressing
// dims the content. With reduced motion there is no glow and no pointer tracking.
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/ButtonStyle.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/RoundedCornerPosition.h"
#include "Ostrel/Style/RoundedRectPath.h"

#include <QMarginsF>
#include <optional>

namespace ostrel {

class CustomRoundButtonStyle : public ButtonStyle {
public:
    using RoundedCornerPosition = ostrel::RoundedCornerPosition;

    struct Look {
        FontSpec font;
        Color foreground;
        double contentOpacity;
        double spacing;        // between symbol and label
        QMarginsF padding;     // left = leading, right = trailing
        CornerRadii radii;
        Color plate;
        CornerRadii maskRadii; // the glow's mask, inset by 1
        bool hasGlow;
        double glowOpacity;    // at full hover
        double glowDiameter;
        QPointF glowCentre;    // in the plate's coordinates
        Color glowCentreColor; // white, fading to clear at the rim
        std::optional<AnimationSpec> glowAnimation;
    };

    CustomRoundButtonStyle(std::optional<QString> systemImageName, RoundedCornerPosition roundedCornerPosition);

    static FontSpec font(ControlSize size);
    static double paddingHorizontal(ControlSize size);
    static double paddingVertical(ControlSize size);
    // The look for a state, as a pure function of its inputs.
    static Look look(RoundedCornerPosition position, const ButtonState& state);

    QSize sizeHint(const StyledButton& button, const ViewEnvironment& environment) const override;
    void paint(QPainter& painter, const StyledButton& button, const ButtonState& state) const override;
    std::optional<AnimationSpec> hoverAnimation(const ViewEnvironment& environment) const override;
    bool tracksPointer(const ViewEnvironment& environment) const override { return !environment.reduceMotion; }

    const std::optional<QString>& systemImageName() const { return m_systemImageName; }
    RoundedCornerPosition roundedCornerPosition() const { return m_position; }

private:
    std::optional<QString> m_systemImageName;
    RoundedCornerPosition m_position;
};

// Draws a label row (optional symbol, then text) centred in a rectangle; shared by the button styles.
// A font with monospaced digits keeps every digit at one width.
void paintButtonLabel(QPainter& painter, const QRectF& rect, const QString& systemImageName, const QString& text, const FontSpec& font,
    const QColor& color, double spacing, qreal symbolSize);
// The soft white glow that follows the pointer: a radial gradient from the
// centre colour to clear, screened over the plate inside the mask.
void paintPointerGlow(QPainter& painter, const QPainterPath& mask, const QPointF& centre, double diameter, const QColor& centreColor,
    double opacity);
QSizeF buttonLabelSize(const QString& systemImageName, const QString& text, const FontSpec& font, double spacing, qreal symbolSize);

} // namespace ostrel
