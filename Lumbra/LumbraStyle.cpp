/*
 * Turns the current palette, the desktop's appearance settings and the bundle's image files into
 * the colours, fonts and pictures that views paint with. The class holds no state: its static
 * methods read their source afresh on each call, so a view that stores a result has to ask again
 * after an appearance change. Colour lookups take a widget and read its palette, or the
 * application's when the widget is null. Most derived colours go through primary() and
 * windowBackground(), and font sizes are multiples of systemFontSize().
 */
#include "Lumbra/LumbraStyle.h"

#include "Lumbra/MacVisualEffectView.h"
#include "Lumbra/Module.h"
#include "Lumbra/PaletteFollower.h"
#include "Platform/ColorContrast.h"
#include "Platform/DesktopAppearance.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QImageReader>
#include <QPainter>
#include <QRadialGradient>
#include <QWidget>
#include <cmath>

namespace lumbra {

bool LumbraStyle::isDark(const QWidget* widget)
{
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    // Darkness is inferred by comparing the background with the text on it, so custom palettes
    // work too. Equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor LumbraStyle::accentColor(const QWidget* widget)
{
    if (const auto accent = platform::DesktopAppearance::shared().accentColor()) return *accent;
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    return palette.color(QPalette::Active, QPalette::Highlight);
}

QColor LumbraStyle::prominentFill(const QWidget* widget)
{
    return platform::withContrast(accentColor(widget), Qt::white, platform::minimumTextContrast);
}

QColor LumbraStyle::barButtonText(const QWidget* widget, double opacity)
{
    // The bar's material is flattened onto the window background first, then the text onto that
    // bar, so that contrast is measured between the colours as they appear rather than between
    // translucent ones. An opacity of 0.5 gives the text 0.55 * 0.5 = 0.275 of the primary
    // colour's alpha before the contrast step.
    const QColor bar = platform::composited(
        MacVisualEffectView::fill(MacVisualEffectView::Material::regular, windowBackground(widget), isDark(widget)), windowBackground(widget));
    const QColor text = platform::composited(primary(widget, 0.55 * opacity), bar);
    return platform::withContrast(text, bar, platform::minimumTextContrast);
}

bool LumbraStyle::reduceMotion() { return platform::DesktopAppearance::shared().reduceMotion(); }
bool LumbraStyle::increasedContrast() { return platform::DesktopAppearance::shared().increasedContrast(); }
bool LumbraStyle::isWindowInactive(const QWidget* widget) { return widget && !widget->isActiveWindow(); }

QColor LumbraStyle::appNameColor(bool dark) { return dark ? QColor(0xf2, 0xf0, 0xf7) : QColor(0x2a, 0x27, 0x33); }
QColor LumbraStyle::contentBackgroundColor(bool dark) { return dark ? QColor(0x1f, 0x1f, 0x22) : QColor(0xff, 0xff, 0xff); }

QColor LumbraStyle::windowBackground(const QWidget* widget)
{
    return (widget ? widget->palette() : QApplication::palette()).color(QPalette::Window);
}

QColor LumbraStyle::primary(const QWidget* widget, double opacity)
{
    QColor color = (widget ? widget->palette() : QApplication::palette()).color(QPalette::WindowText);
    // Multiplies instead of replacing, so a palette text colour that is already translucent stays
    // proportionally lighter: alpha 0.8 at opacity 0.55 becomes 0.44.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QColor LumbraStyle::secondary(const QWidget* widget) { return primary(widget, 0.55); }

void LumbraStyle::addTextShadow(QWidget* text, double radius, double dy, bool dark, const QWidget* surroundings)
{
    // Installing an effect makes Qt delete the one the widget had, so calling this again on a
    // restyle replaces the shadow and does not pile up effects.
    auto* shadow = new QGraphicsDropShadowEffect(text);
    shadow->setBlurRadius(radius * 2);
    shadow->setOffset(0, dy);
    shadow->setColor(dark ? QColor(0, 0, 0, int(std::lround(0.58 * 255))) : windowBackground(surroundings));
    text->setGraphicsEffect(shadow);
}

void LumbraStyle::followSecondaryText(QWidget* text)
{
    PaletteFollower::follow(text, [text] {
        // The text's own colour is what this sets: the tone comes from around it.
        const QWidget* surroundings = text->parentWidget() ? text->parentWidget() : text;
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, secondary(surroundings));
        // Setting a palette raises a palette change event on the text; skipping an equal palette
        // avoids raising one for nothing.
        if (palette != text->palette()) text->setPalette(palette);
    });
}

QImage LumbraStyle::image(const QString& name, const QSize& size, qreal devicePixelRatio)
{
    QString path = module().pathForResource(name, QStringLiteral("svg"));
    if (path.isEmpty()) path = module().pathForResource(name, QStringLiteral("png"));
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    // The reader scales to physical pixels, so a 14 by 14 request at ratio 2 decodes at 28 by 28
    // and an SVG stays sharp.
    if (!size.isEmpty()) reader.setScaledSize(size * devicePixelRatio);
    QImage image = reader.read();
    if (image.isNull()) return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // With the ratio recorded, the 28 pixel image again measures 14 in layout units. An image at
    // its own size keeps ratio 1, whatever ratio was passed.
    image.setDevicePixelRatio(size.isEmpty() ? 1 : devicePixelRatio);
    return image;
}

QImage LumbraStyle::tinted(const QImage& image, const QColor& color)
{
    if (image.isNull()) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    // SourceIn keeps the fill only where the image has alpha and multiplies the two, so a
    // translucent colour thins the shape further. The image's own colours are lost.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(), out.size()), color);
    return out;
}

double LumbraStyle::systemFontSize()
{
    const QFont font = QApplication::font();
    // A font set in points reports a pixel size of -1. Points are then converted at 96 pixels to
    // 72 points, so 12 pt gives 16; 13 stands in when neither size is known.
    if (font.pixelSize() > 0) return font.pixelSize();
    return font.pointSizeF() > 0 ? font.pointSizeF() * 4.0 / 3.0 : 13.0;
}

QFont LumbraStyle::font(TextStyle style, QFont::Weight weight)
{
    const double body = systemFontSize();
    double size = body;
    switch (style) {
    case TextStyle::caption2: size = body * 0.78; break;
    case TextStyle::caption: size = body * 0.85; break;
    case TextStyle::body: size = body; break;
    case TextStyle::title3: size = body * 1.15; break;
    case TextStyle::largeTitle: size = body * 2.0; break;
    }
    QFont font = QApplication::font();
    // Pixel sizes are whole numbers: with a body of 13, caption is 11.05 and becomes 11, and
    // title3 is 14.95 and becomes 15.
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(weight);
    return font;
}

void LumbraStyle::paintEllipticalGradient(QPainter& painter, const QRectF& rect, const QList<QColor>& colors, QPointF unitCentre)
{
    if (colors.isEmpty() || rect.isEmpty()) return;
    const QPointF centre(rect.left() + rect.width() * unitCentre.x(), rect.top() + rect.height() * unitCentre.y());
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    // The gradient is defined on a unit circle; the translate and scale below stretch that circle
    // into the ellipse, since a radial gradient by itself is round.
    QRadialGradient gradient(QPointF(0, 0), 1.0);
    // Three colours land on 0, 0.5 and 1. A single colour is placed at 0, which avoids dividing by
    // zero.
    for (int i = 0; i < colors.size(); ++i) gradient.setColorAt(colors.size() == 1 ? 0 : double(i) / (colors.size() - 1), colors.at(i));
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(centre);
    // The floor keeps the transform invertible for extremely thin rectangles.
    painter.scale(std::max(rx, 0.01), std::max(ry, 0.01));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    // Outside the ellipse the last colour goes on (a radial gradient pads).
    const double spanX = (rect.width() + std::abs(centre.x() - rect.center().x()) * 2) / std::max(rx, 0.01);
    // Spans are half extents in ellipse units, widened by the centre's offset so the drawn area
    // reaches the far edge. For a 340 by 280 rectangle centred on its bottom edge, spanX is 340 /
    // 170 = 2 and spanY is (280 + 2 * 140) / 140 = 4; the clip trims the excess.
    const double spanY = (rect.height() + std::abs(centre.y() - rect.center().y()) * 2) / std::max(ry, 0.01);
    painter.drawRect(QRectF(-spanX, -spanY, spanX * 2, spanY * 2));
    painter.restore();
}

} // namespace lumbra
