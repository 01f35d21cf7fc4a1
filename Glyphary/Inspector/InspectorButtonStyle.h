#pragma once
// The value buttons of the inspector's copy rows: a medium monospaced label on
// a faint rounded plate that takes the accent colour while the pointer is over
// it in an active window, dimmed while pressed. A button that carries its own
// font (the symbol row's glyph) keeps it; one with a symbol image shows that.
#include "Ostrel/Style/ButtonStyle.h"

#include <QColor>
#include <QFont>

namespace glyphary {

class InspectorButtonStyle : public ostrel::ButtonStyle {
public:
    // Set on a button whose own font replaces the style's.
    static constexpr const char* ownFontProperty = "inspectorButtonOwnFont";

    struct Look {
        bool isActive;
        QColor label;
        QColor plate;
        double opacity;
    };
    static Look look(const ostrel::ButtonState& state);
    static QFont labelFont();

    QSize sizeHint(const ostrel::StyledButton& button, const ostrel::ViewEnvironment& environment) const override;
    void paint(QPainter& painter, const ostrel::StyledButton& button, const ostrel::ButtonState& state) const override;
    std::optional<ostrel::AnimationSpec> hoverAnimation(const ostrel::ViewEnvironment& environment) const override;
};

} // namespace glyphary
