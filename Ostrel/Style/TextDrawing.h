#pragma once
// Small text helpers the drawn pieces share: a font with kerning in points,
// a line's font set smaller to fit a width, one line cut with an ellipsis to a
// width, and the soft shadow of a centred line.
#include "Ostrel/Style/FontSpec.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace ostrel {

// The font of a FontSpec with this much extra space between letters, in points.
QFont kernedFont(const FontSpec& fontSpec, double kerning);
// The kerned font in which the text fits on one line of the width: the FontSpec's own size where it fits,
// otherwise the largest smaller size that fits, but never below minimumScale of the FontSpec's size.
QFont fittedFont(const FontSpec& fontSpec, double kerning, const QString& text, double width, double minimumScale);
// The text as it fits on one line of the width (an ellipsis replaces what does not).
QString elidedLine(const QFont& font, const QString& text, double width);
// The blurred shadow of one line of text centred in the rectangle.
void paintTextShadow(QPainter& painter, const QRectF& rect, const QFont& font, const QString& text, const QColor& color, double radius);

} // namespace ostrel
