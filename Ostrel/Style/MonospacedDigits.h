#pragma once
// Text whose digits keep one width: Qt 6.4 cannot ask a font for its tabular
// figures, so every digit is laid out in a cell as wide as the font's widest
// digit (centred in it) and the other characters at their own advance. A
// changing number therefore never shifts, whatever the font.
#include "Ostrel/Style/FontSpec.h"

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace ostrel {

// The advance of the font's widest digit.
double widestDigitAdvance(const QFont& font);
double monospacedDigitsWidth(const QFont& font, const QString& text);
// Draws one line in the rectangle, placed by the alignment (horizontal and vertical flags).
void drawMonospacedDigits(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QFont& font, const QString& text);

// One line of text in a FontSpec: with monospaced digits asked for, measured
// and drawn as above; otherwise at the font's own advances. `font` is the QFont
// to use (the FontSpec's own font by default, or one derived from it, e.g. kerned).
double lineWidth(const FontSpec& fontSpec, const QString& text);
double lineWidth(const FontSpec& fontSpec, const QFont& font, const QString& text);
void drawLine(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const FontSpec& fontSpec, const QString& text);
void drawLine(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const FontSpec& fontSpec, const QFont& font, const QString& text);

} // namespace ostrel
