/*
 * Measures and draws a button as its bare label in the body text style, handing both jobs to the
 * label helpers shared with the round button style.
 */
#include "Ostrel/Style/FlatLinkStyle.h"

#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/CustomRoundButtonStyle.h"
#include "Ostrel/Style/StyledButton.h"

namespace ostrel {

FontSpec FlatLinkStyle::font() { return FontSpec::textStyle(TextStyle::body); }

QSize FlatLinkStyle::sizeHint(const StyledButton& button, const ViewEnvironment&) const
{
    // Spacing 2 and symbol size 14 must match those in paint(); no padding is added.
    return buttonLabelSize(button.systemImageName(), button.text(), font(), 2, 14).toSize();
}

void FlatLinkStyle::paint(QPainter& painter, const StyledButton& button, const ButtonState& state) const
{
    // Pressed or not, the label looks the same.
    paintButtonLabel(painter, QRectF(button.rect()), button.systemImageName(), button.text(), font(),
        Color::system(SystemColor::primary).resolve(state.environment), 2, 14);
}

} // namespace ostrel
