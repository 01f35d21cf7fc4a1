#pragma once
// A fixed palette of 27 colours written as six lower-case hex digits, and the
// colour helpers built on it: reading and writing hex text, device colours,
// HSL lightness and saturation, random colours and the stored colour archive.
#include "Ostrel/Style/Color.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

#define OSTREL_HEX_COLORS(X)                                                                                               \
    X(brightPurple1, "5763db") X(brightPurple2, "db57db") X(brightNeon, "3b54f7") X(brightBlue, "2e46ff")                   \
    X(brightRuby, "ff7296") X(brightOrange, "f27325") X(brightCyan, "68f3ff") X(brightTurquoise1, "7fffde")                 \
    X(brightTurquoise2, "59ffca") X(brightTurquoise3, "37e6a9") X(brightBronze, "db9357") X(brightLime, "c0ff59")           \
    X(brightGreen, "7cdb57") X(brightYellow, "fcd338") X(brightRed, "fc573b") X(darkPurple, "8f398f")                       \
    X(darkBordeaux, "7a3748") X(darkBlue1, "2f3575") X(darkBlue2, "1e2ea8") X(darkCyan, "307075")                           \
    X(darkTurquoise, "40b891") X(darkBronze, "8f6039") X(darkLime, "739935") X(darkGreen1, "295247")                        \
    X(darkGreen2, "42752f") X(darkYellow, "b09327") X(darkRed, "a83a27")

enum class HexColor {
#define OSTREL_HEX_CASE(name, raw) name,
    OSTREL_HEX_COLORS(OSTREL_HEX_CASE)
#undef OSTREL_HEX_CASE
};

QString rawValue(HexColor color);
// The case of exactly this text (lower case, no "#"); nothing otherwise.
std::optional<HexColor> hexColorFromRawValue(const QString& rawValue);
QList<HexColor> allHexColors();
// Drawn anew at each call from all cases, the 15 bright ones or the 12 dark ones.
HexColor randomHexColor();
HexColor randomBrightHexColor();
HexColor randomDarkHexColor();
QString randomBrightHex();
QString randomDarkHex();
QColor nsColor(HexColor color);
// The same colour as a Color value.
Color color(HexColor color);

// A colour from hex text: leading white space is skipped, "0x" is accepted,
// hex digits are read up to the first other character (bits above 24 are
// dropped, an overflow reads as all ones). Text without a digit there (an
// empty text, "#ff0000") gives no colour.
std::optional<QColor> colorFromHex(const QString& text);
// Six upper-case hex digits of the red, green and blue components, each
// clamped to 0 to 1 and rounded half away from zero.
QString hexString(const QColor& color);
QColor deviceColor(double red, double green, double blue);
QColor deviceColorHSB(double hue, double saturation, double brightness);
double hslLightnessComponent(const QColor& color);
double hslSaturationComponent(const QColor& color);
QColor randomBrightColor();
QColor randomDarkColor();
// One of gray, red, yellow, blue, green, indigo, pink.
Color randomSystemColor();

// The stored form of a colour (a versioned archive of our own); nothing when
// the colour cannot be stored. Reading back gives nothing, with a debug line
// of the "NSColor Extension" logger, for data that is no such archive.
std::optional<QByteArray> colorData(const QColor& color);
std::optional<QColor> colorFromData(const QByteArray& data);
// Each colour's archive, in order; a colour that cannot be archived is left out.
QList<QByteArray> nsColorsData(const QList<QColor>& colors);

} // namespace ostrel
