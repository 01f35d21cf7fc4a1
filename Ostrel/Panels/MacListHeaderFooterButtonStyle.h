#pragma once
// The look of the small text buttons in a settings list's header or footer
// bar: dimmed at rest, lit in the accent colour while the pointer is over
// them in an active window, faded while pressed; nothing is animated. Applied
// to an existing button, it draws the button and sizes it to its label.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/DifferentlyRoundedRectangle.h"
#include "Ostrel/Style/FontSpec.h"

#include <QMarginsF>
#include <QObject>

class QAbstractButton;

namespace ostrel {

class MacListHeaderFooterButtonStyle : public QObject {
    Q_OBJECT
public:
    struct Look {
        FontSpec font;
        double kerning;
        Color tone;
        Color glow;
        double glowRadius;
        QMarginsF padding;
        DifferentlyRoundedRectangle background;
        Color backgroundColor;
        double opacity;
    };

    MacListHeaderFooterButtonStyle(double topLeftCornerRadius, double topRightCornerRadius, double bottomLeftCornerRadius,
        double bottomRightCornerRadius);

    // Draws the button in this style from now on; the style object becomes the button's child.
    static MacListHeaderFooterButtonStyle* apply(QAbstractButton* button, double topLeftCornerRadius, double topRightCornerRadius,
        double bottomLeftCornerRadius, double bottomRightCornerRadius);
    // The style a button was given, if any.
    static MacListHeaderFooterButtonStyle* of(const QAbstractButton* button);

    Look look(bool isHovering, bool isPressed, const ViewEnvironment& environment) const;
    QSizeF sizeFor(const QString& label) const;
    void paint(QPainter& painter, const QRectF& bounds, const QString& label, const Look& look, const ViewEnvironment& environment) const;

    bool isHovering() const { return m_hovering; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitSize(QAbstractButton* button);

    double m_topLeft;
    double m_topRight;
    double m_bottomLeft;
    double m_bottomRight;
    bool m_hovering = false;
};

} // namespace ostrel
