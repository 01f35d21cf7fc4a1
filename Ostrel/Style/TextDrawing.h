#pragma once
// Small text helpers the drawn pieces share: a font with kerning in points,
// one line cut with an ellipsis to a width, and the soft shadow of a centred line.
#include "Ostrel/Style/FontSpec.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace ostrel {

// The font of a FontSpec with this much extra space between letters, in points.
QFont kernedFont(const FontSpec& fontSpec, double kerning);
// The text as it fits on one line of the width (an ellipsis replaces what does not).
QString elidedLine(const QFont& font, const QString& text, double width);
// The blurred shadow of one line of text centred in the rectangle.
void paintTextShadow(QPainter& painter, const QRectF& rect, const QFont& font, const QString& text, const QColor& color, double radius);

} // namespace ostrel
