#pragma once
// Helpers for the look and drawing tests of the style and panel pieces:
// environments by name, offscreen renders into a transparent image, and
// readable descriptions of colours.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QImage>
#include <QWidget>
#include <string>

namespace looksupport {

inline ostrel::ViewEnvironment environment(ostrel::ColorScheme scheme,
    ostrel::ColorSchemeContrast contrast = ostrel::ColorSchemeContrast::standard,
    ostrel::ControlActiveState state = ostrel::ControlActiveState::key)
{
    ostrel::ViewEnvironment env;
    env.colorScheme = scheme;
    env.colorSchemeContrast = contrast;
    env.controlActiveState = state;
    env.palette = ostrel::paletteFor(scheme);
    return env;
}

inline ostrel::ViewEnvironment light(ostrel::ControlActiveState state = ostrel::ControlActiveState::key)
{
    return environment(ostrel::ColorScheme::light, ostrel::ColorSchemeContrast::standard, state);
}
inline ostrel::ViewEnvironment dark(ostrel::ControlActiveState state = ostrel::ControlActiveState::key)
{
    return environment(ostrel::ColorScheme::dark, ostrel::ColorSchemeContrast::standard, state);
}

inline std::string text(const ostrel::Color& color) { return color.description().toStdString(); }

// Sets the environment of a widget for the test.
inline void setEnvironment(QWidget* widget, ostrel::ColorScheme scheme, ostrel::ControlActiveState state = ostrel::ControlActiveState::key,
    bool reduceMotion = false)
{
    ostrel::EnvironmentOverrides o;
    o.colorScheme = scheme;
    o.controlActiveState = state;
    o.reduceMotion = reduceMotion;
    ostrel::setEnvironmentOverrides(widget, o);
}

// The widget drawn with its children into a transparent image at one pixel per point.
inline QImage render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline int alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

// The largest alpha along a horizontal or vertical span of pixels.
inline int maxAlpha(const QImage& image, const QRect& area)
{
    int best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) best = std::max(best, qAlpha(image.pixel(x, y)));
    return best;
}

} // namespace looksupport
