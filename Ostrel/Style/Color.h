#pragma once
// A colour as views name it, resolved when drawn: a fixed colour, a named
// asset of the framework bundle, or a system colour (the desktop's accent and
// selection from the palette and portal, fixed system hues with light and dark
// values), each with an opacity and a system effect applied on top. resolve()
// gives the QColor for an environment; description() names the colour for
// tests ("asset(buttonSurface).opacity(0.1)").
#include "Ostrel/Style/SystemEffect.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QColor>
#include <QString>

namespace ostrel {

enum class SystemColor {
    clear, white, black,
    red, orange, yellow, green, mint, teal, cyan, blue, indigo, purple, pink, brown, gray,
    primary, secondary, tertiary, quaternary, // label colours
    windowBackground, controlBackground, textBackground, separator, gridColor,
    controlAccent, selectedContentBackground, unemphasizedSelectedContentBackground, keyboardFocusIndicator,
    alternatingContentBackground1, alternatingContentBackground2, selectedText
};

QString name(SystemColor color);
// The colour of a system colour in an environment.
QColor resolveSystemColor(SystemColor color, const ViewEnvironment& environment);

class Color {
public:
    enum class Kind { fixed, asset, system };

    Color(); // clear
    static Color fixed(const QColor& color);
    static Color asset(const QString& name);
    static Color system(SystemColor color);

    // Multiplies the opacity.
    Color opacity(double value) const;
    Color systemEffect(SystemEffect effect) const;

    QColor resolve(const ViewEnvironment& environment) const;
    QColor resolve(const QWidget* widget) const { return resolve(resolveEnvironment(widget)); }

    Kind kind() const { return m_kind; }
    QString assetName() const { return m_kind == Kind::asset ? m_name : QString(); }
    SystemColor systemColor() const { return m_system; }
    double opacityValue() const { return m_opacity; }
    SystemEffect effect() const { return m_effect; }
    QString description() const;
    bool operator==(const Color& other) const;

private:
    Kind m_kind = Kind::system;
    QColor m_fixed;
    QString m_name;
    SystemColor m_system = SystemColor::clear;
    double m_opacity = 1.0;
    SystemEffect m_effect = SystemEffect::none;
};

} // namespace ostrel
