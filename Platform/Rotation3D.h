#pragma once
// Drawing a flat picture turned in space: the projective transform of a turn
// about the vertical or horizontal axis through the centre of a rectangle,
// seen with a given perspective (as a card seen from in front; a negative
// perspective makes the receding edge larger), and a soft blur for the side
// that turns away. Shared by the flippable icons and flipping lines of every module.
#include <QImage>
#include <QRectF>
#include <QTransform>

class QPainter;

namespace platform {

enum class RotationAxis { vertical, horizontal };

// Maps the rectangle's points to where they appear after turning by the angle
// (degrees) about the axis through its centre. The perspective is relative to
// the rectangle's larger side (1 is a strong, 0 no foreshortening).
QTransform rotation3D(const QRectF& rect, double degrees, RotationAxis axis, double perspective);

// The image blurred with a radius in pixels (the image itself for a radius below 0.5).
QImage blurred(const QImage& image, double radius);

// Draws the image into the rectangle, turned, blurred and faded. A side at
// ±90° stands edge-on and draws nothing.
void drawTurned(QPainter& painter, const QImage& image, const QRectF& rect, double degrees, RotationAxis axis,
    double perspective, double blurRadius = 0, double opacity = 1);

} // namespace platform
