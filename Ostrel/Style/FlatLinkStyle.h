#pragma once
// A button that shows its label unchanged: no plate, no pressed feedback.
#include "Ostrel/Style/ButtonStyle.h"
#include "Ostrel/Style/FontSpec.h"

namespace ostrel {

class FlatLinkStyle : public ButtonStyle {
public:
    QSize sizeHint(const StyledButton& button, const ViewEnvironment& environment) const override;
    void paint(QPainter& painter, const StyledButton& button, const ButtonState& state) const override;
    static FontSpec font();
};

} // namespace ostrel
