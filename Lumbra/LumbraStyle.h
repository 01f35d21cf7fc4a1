#pragma once
// What Lumbra's views draw with, in plain Qt: the surroundings a view reads
// (dark or light from its palette, the desktop's accent, contrast and reduced
// motion, whether its window is active), the package's colours and images,
// the text sizes, and the elliptical shading several views lay under their content.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace lumbra {

class LumbraStyle {
public:
    // Every scheme other than light is drawn as dark.
    static bool isDark(const QWidget* widget);
    // The desktop's accent while it publishes one, else the palette's highlight.
    static QColor accentColor(const QWidget* widget);
    // The fill of a prominent button: the accent, darkened where white text on it would be hard to read.
    static QColor prominentFill(const QWidget* widget);
    // The text of a plain bar button at an opacity, as drawn over the bar, raised to legible contrast.
    static QColor barButtonText(const QWidget* widget, double opacity);
    static bool reduceMotion();
    static bool increasedContrast();
    static bool isWindowInactive(const QWidget* widget);

    // "appNameColor" and "macContentBackgroundColor" of the package.
    static QColor appNameColor(bool dark);
    static QColor contentBackgroundColor(bool dark);
    // The window background of the palette (the light scheme's text shadows).
    static QColor windowBackground(const QWidget* widget);
    // The primary text colour of the palette at an opacity.
    static QColor primary(const QWidget* widget, double opacity = 1);
    static QColor secondary(const QWidget* widget);
    // A soft shadow under a text: the window's colour in light (read from the surroundings, which
    // take a new appearance before the text does), black at 0.58 in dark.
    static void addTextShadow(QWidget* text, double radius, double dy, bool dark, const QWidget* surroundings);
    // Gives a text the secondary colour of what surrounds it, now and after every appearance switch.
    static void followSecondaryText(QWidget* text);

    // An image of the package bundle ("<name>.svg" or ".png") drawn at a size
    // in device-independent pixels (its own size when empty); null when missing.
    static QImage image(const QString& name, const QSize& size = {}, qreal devicePixelRatio = 1);
    // The image's alpha filled with a colour (template images, symbols).
    static QImage tinted(const QImage& image, const QColor& color);

    // The desktop's body text size in pixels; other sizes derive from it.
    static double systemFontSize();
    enum class TextStyle { caption2, caption, body, title3, largeTitle };
    static QFont font(TextStyle style, QFont::Weight weight = QFont::Normal);

    // A gradient from the unit point (0.5, 1 is the middle of the bottom edge)
    // out to an ellipse of half the rectangle's width and height, the colours evenly spaced.
    static void paintEllipticalGradient(QPainter& painter, const QRectF& rect, const QList<QColor>& colors,
        QPointF unitCentre = {0.5, 1.0});
};

} // namespace lumbra
