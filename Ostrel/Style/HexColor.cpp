/*
 * Keeps the palette in one constant table, converts between colours and hex text, and makes
 * device, HSL and random colours. A HexColor becomes a QColor by way of its raw text and
 * colorFromHex, so palette colours and hex text from callers go through the same parser. The
 * palette's random helpers pick a row by position, which makes the order of the table matter.
 * Numbers outside 0 to 1 are clamped, while text without digits, unreadable archives and invalid
 * colours end in an empty optional.
 */
#include "Ostrel/Style/HexColor.h"

#include "Ostrel/Foundation/SharedContainer.h"
#include "Platform/EnumTable.h"
#include "Platform/Log.h"

#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cmath>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "NSColor Extension");
    return log;
}

// Rows and enumerators expand from the same list, so they share its order.
constexpr auto kRows = std::to_array<platform::EnumCase<HexColor, const char*>>({
#define OSTREL_HEX_ROW(name, raw) {HexColor::name, raw},
    OSTREL_HEX_COLORS(OSTREL_HEX_ROW)
#undef OSTREL_HEX_ROW
});
static_assert(platform::isComplete(kRows));
constexpr int kCount = int(std::size(kRows));
// The bright colours must stay the first 15 rows: bright draws use indices 0 to 14, dark ones 15
// to 26. A new bright colour goes before darkPurple and raises this number.
constexpr int kBrightCount = 15;

// The bound is exclusive: draw(27) gives 0 to 26.
int draw(int bound) { return int(QRandomGenerator::global()->bounded(quint32(bound))); }
} // namespace

QString rawValue(HexColor color) { return platform::rawTextIn(kRows, color); }
std::optional<HexColor> hexColorFromRawValue(const QString& raw) { return platform::caseWithRawTextIn(kRows, raw); }
QList<HexColor> allHexColors() { return platform::allCasesIn(kRows); }

HexColor randomHexColor() { return kRows[draw(kCount)].value; }
HexColor randomBrightHexColor() { return kRows[draw(kBrightCount)].value; }
HexColor randomDarkHexColor() { return kRows[kBrightCount + draw(kCount - kBrightCount)].value; }
QString randomBrightHex() { return rawValue(randomBrightHexColor()); }
QString randomDarkHex() { return rawValue(randomDarkHexColor()); }
// The unchecked dereference relies on every raw text in the list starting with a hex digit.
QColor nsColor(HexColor color) { return *colorFromHex(rawValue(color)); }
Color color(HexColor hexColor) { return Color::fixed(nsColor(hexColor)); }

std::optional<QColor> colorFromHex(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    // A lone "0" is kept as a digit and gives black; "0x" with nothing after it leaves no digits
    // and gives no colour.
    if (i + 1 < text.size() && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) i += 2;
    quint64 value = 0;
    bool overflow = false;
    int digits = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        int d;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
        else break;
        ++digits;
        // Tested before the shift, which would push the top four bits out. Leading zeros do not
        // count, so it takes 17 significant digits.
        if (value >> 60) overflow = true;
        value = (value << 4) | quint64(d);
    }
    if (digits == 0) return std::nullopt;
    if (overflow) value = ~quint64(0);
    // "5763db" gives 87, 99, 219. Short text is not expanded: "fff" is 0x000fff, so 0, 15, 255.
    return QColor::fromRgb(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
}

QString hexString(const QColor& color)
{
    const QColor rgb = color.toRgb();
    auto component = [](float v) {
        // Non-finite values become 0 because std::lround has no usable result for them. A
        // component of 0.5 gives 127.5, rounds to 128 and prints as "80".
        const double clamped = std::isfinite(v) ? std::clamp(double(v), 0.0, 1.0) : 0.0;
        return int(std::lround(clamped * 255.0));
    };
    return QString::asprintf("%02X%02X%02X", component(rgb.redF()), component(rgb.greenF()), component(rgb.blueF()));
}

QColor deviceColor(double r, double g, double b)
{
    // Infinity becomes 0, not 1, since only finite values reach the clamp.
    auto c = [](double v) { return float(std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0); };
    return QColor::fromRgbF(c(r), c(g), c(b), 1.0f);
}

QColor deviceColorHSB(double h, double s, double b)
{
    auto c = [](double v) { return float(std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0); };
    // Hue is a fraction of the circle: 0.5 is 180 degrees, cyan at full saturation and brightness.
    return QColor::fromHsvF(c(h), c(s), c(b), 1.0f);
}

double hslLightnessComponent(const QColor& color)
{
    const QColor hsv = color.toHsv();
    const double s = hsv.hsvSaturationF(), b = hsv.valueF();
    // The midpoint of the largest component, b, and the smallest, b * (1 - s): pure red has s = b
    // = 1 and gives 0.5.
    return b * (2 - s) * 0.5;
}

double hslSaturationComponent(const QColor& color)
{
    const QColor hsv = color.toHsv();
    const double s = hsv.hsvSaturationF(), b = hsv.valueF();
    const double l = b * (2 - s) * 0.5;
    // White has lightness 1, which would make the divisor below zero.
    if (l >= 1) return 0;
    // With s = 0.5 and b = 0.8, l is 0.6 and the result is 0.4 / 0.8 = 0.5.
    const double result = l < 0.5 ? b * s / (2 * l) : b * s / (2 - 2 * l);
    // Black divides 0 by 0 above; the NaN is turned into 0.
    return std::isnan(result) ? 0 : result;
}

QColor randomBrightColor() { return nsColor(randomBrightHexColor()); }
QColor randomDarkColor() { return nsColor(randomDarkHexColor()); }

Color randomSystemColor()
{
    static constexpr SystemColor kColors[] = {SystemColor::gray, SystemColor::red, SystemColor::yellow, SystemColor::blue,
        SystemColor::green, SystemColor::indigo, SystemColor::pink};
    return Color::system(kColors[draw(int(std::size(kColors)))]);
}

std::optional<QByteArray> colorData(const QColor& color)
{
    if (!color.isValid()) {
        logger().debug(platform::fmt("%s", QStringLiteral("The colour is invalid and cannot be archived.")));
        return std::nullopt;
    }
    return colorArchive(color);
}

QList<QByteArray> nsColorsData(const QList<QColor>& colors)
{
    // Skipped colours leave no gap, so positions here may not match those in the input.
    QList<QByteArray> out;
    for (const QColor& color : colors)
        if (const auto archive = colorData(color)) out << *archive;
    return out;
}

std::optional<QColor> colorFromData(const QByteArray& data)
{
    QString error;
    const auto color = colorFromArchive(data, &error);
    if (!color) logger().debug(platform::fmt("%s", error));
    return color;
}

} // namespace ostrel
