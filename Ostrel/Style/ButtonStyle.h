#pragma once
// How a StyledButton looks: a style measures and paints the button from its
// label (text and optional symbol), its state and its environment.
#include "Ostrel/Style/ViewEnvironment.h"

#include <QPointF>
#include <QSize>
#include <QSizePolicy>

class QPainter;

namespace ostrel {

class StyledButton;

struct ButtonState {
    bool pressed = false;
    bool hovered = false;    // the pointer is over the button
    double hoverLevel = 0;   // 0 to 1, animated after hover changes
    QPointF mouseOffset;     // pointer relative to the centre, x right, y down
    ViewEnvironment environment;
};

class ButtonStyle {
public:
    virtual ~ButtonStyle() = default;
    virtual QSize sizeHint(const StyledButton& button, const ViewEnvironment& environment) const = 0;
    virtual void paint(QPainter& painter, const StyledButton& button, const ButtonState& state) const = 0;
    // The animation of hoverLevel when the pointer enters or leaves; none changes at once.
    virtual std::optional<struct AnimationSpec> hoverAnimation(const ViewEnvironment& environment) const;
    // Whether the button follows the pointer at all.
    virtual bool tracksPointer(const ViewEnvironment& environment) const;
    // Fixed: the button keeps its size hint; Expanding: it takes the width it is offered.
    virtual QSizePolicy::Policy horizontalPolicy() const { return QSizePolicy::Fixed; }
};

} // namespace ostrel
