#pragma once
// The small fixed-height button of inspector panels: a tinted plate behind an
// icon or short label that takes an accent colour on hover (only when
// enabled and in an active window), squared off on one side to join its
// neighbours, in four widths.
#include "Ostrel/Style/ButtonStyle.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/RoundedCornerPosition.h"
#include "Ostrel/Style/RoundedRectPath.h"

#include <optional>

namespace ostrel {

class MacInspectorButtonStyle : public ButtonStyle {
public:
    enum class InspectorButtonWidth { tiny, small, regular, infinite };

    struct Look {
        bool isHovering;
        Color plate;
        double plateOpacity;
        Color label;
        double labelOffsetY;
        double opacity;
        CornerRadii radii;
        double height;
        std::optional<double> width; // none: the width the container offers
    };

    MacInspectorButtonStyle(Color accentColor, InspectorButtonWidth widthStyle, RoundedCornerPosition roundedCornerPosition);

    static std::optional<double> width(InspectorButtonWidth style);
    // Hovering counts only for an enabled button in an active window.
    static Look look(const Color& accentColor, InspectorButtonWidth widthStyle, RoundedCornerPosition position, const ButtonState& state);

    QSize sizeHint(const StyledButton& button, const ViewEnvironment& environment) const override;
    void paint(QPainter& painter, const StyledButton& button, const ButtonState& state) const override;
    QSizePolicy::Policy horizontalPolicy() const override;

private:
    Color m_accentColor;
    InspectorButtonWidth m_widthStyle;
    RoundedCornerPosition m_position;
};

} // namespace ostrel
