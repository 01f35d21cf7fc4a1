#pragma once
// The look of a buy button: white text on a pill in the accent colour, with
// an optional suffix beside ("/ suffix") or under the label, a soft glow that
// follows the pointer, a subtle edge and sheen, and on request a recurring
// light sweep around the pill. A bought item shows a checkmark and the word
// "purchased" on a light grey pill instead. The style is purely visual: it
// buys nothing and reads no purchase state; the caller passes the flag and
// handles the action. Reduced motion drops the glow, the pointer tracking
// and the sweep. Used with StorePurchaseButton, which runs the sweep.
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/ButtonStyle.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/FontSpec.h"

#include <QMarginsF>
#include <QPainterPath>
#include <optional>

namespace ostrel {

class StorePurchaseButtonStyle : public ButtonStyle {
public:
    enum class SuffixPosition { trailing, bottom };

    struct Paddings {
        double verticalTrailing;
        double verticalBottom;
        double horizontal;
    };

    struct Look {
        FontSpec font;
        FontSpec suffixFont;
        Color foreground;       // white
        double contentOpacity;  // 0.5 while pressed
        double contentOffsetY;  // 0.5 while pressed, unless bought
        QMarginsF padding;
        // What the content shows: the checkmark with "purchased", or the label and the suffix.
        bool showsCheckmark;
        QString title;
        QString suffix;         // "/ S" trailing, "S" at the bottom; empty without one
        SuffixPosition suffixPosition;
        double suffixKerning;   // 0.1 at the bottom
        double suffixSpacing;   // 4 on the suffix's leading edge (trailing), -2 between the lines (bottom)
        Color plate;
        Color plateShadow;      // black 0.24, 1 point narrower each side, 1 down, blurred 1
        QList<Color> sheen;     // top to bottom
        bool hasGlow;
        double glowOpacity;     // at full hover
        double glowDiameter;
        QPointF glowCentre;
        Color glowCentreColor;
        std::optional<AnimationSpec> glowAnimation;
        QList<Color> edge;      // top to bottom
        double edgeWidth;
        bool hasSweep;
        double sweepFrom;       // fractions of the pill's outline
        double sweepTo;
        double sweepOpacity;    // 0.5 - p, at most 1
        double sweepBlurRadius; // |p| × 3
        double sweepWidth;      // 4
        Color sweepColor;       // white 0.8
    };

    StorePurchaseButtonStyle(bool displaysAttentionEffect, std::optional<QString> localizedSuffix, std::optional<SuffixPosition> suffixPosition,
        bool isPurchased);

    static Paddings paddings(ControlSize size);
    // The look for a label, a state and the sweep's progress p (from -1 to 0), as a pure function.
    Look look(const QString& label, const ButtonState& state, double startEffectPercentage) const;
    // The part of the outline between two fractions of its length (nothing outside 0 to 1).
    static QPainterPath trimmedPath(const QPainterPath& path, double from, double to);
    static QPainterPath pill(const QRectF& rect);

    QSize sizeHint(const StyledButton& button, const ViewEnvironment& environment) const override;
    void paint(QPainter& painter, const StyledButton& button, const ButtonState& state) const override;
    std::optional<AnimationSpec> hoverAnimation(const ViewEnvironment& environment) const override;
    bool tracksPointer(const ViewEnvironment& environment) const override { return !environment.reduceMotion; }

    bool displaysAttentionEffect() const { return m_displaysAttentionEffect; }
    bool isPurchased() const { return m_isPurchased; }
    // Whether a button of this style runs the light sweep in an environment.
    bool runsSweep(const ViewEnvironment& environment) const { return m_displaysAttentionEffect && !environment.reduceMotion; }

private:
    QSizeF contentSize(const Look& look) const;
    bool m_displaysAttentionEffect;
    std::optional<QString> m_suffix;
    SuffixPosition m_position;
    bool m_isPurchased;
};

} // namespace ostrel
