/*
 * Turns a FontSpec, a plain value, into a QFont whose height in pixels equals the requested size.
 * Text styles supply a size and a weight, the with-methods return altered copies, and font() does
 * the conversion at the end. That conversion reads the primary screen and the application font at
 * the time of the call, so a QFont made earlier does not follow later changes to either.
 */
#include "Ostrel/Style/FontSpec.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace ostrel {
namespace {
// Qt scales point sizes by the logical resolution; a point here is one pixel.
double pointsPerPixel()
{
    // The cast fails under a plain QCoreApplication or with no application at all; the resolution
    // then counts as 96.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // At 96 dots per inch the factor is 0.75: a size of 13 becomes 9.75 Qt points, which Qt draws
    // 13 pixels high. At 72 it is 1.
    return 72.0 / (dpi > 0 ? dpi : 96.0);
}

QString weightName(QFont::Weight w)
{
    switch (w) {
    case QFont::Thin: return QStringLiteral("thin");
    case QFont::ExtraLight: return QStringLiteral("ultraLight");
    case QFont::Light: return QStringLiteral("light");
    case QFont::Normal: return QStringLiteral("regular");
    case QFont::Medium: return QStringLiteral("medium");
    case QFont::DemiBold: return QStringLiteral("semibold");
    case QFont::Bold: return QStringLiteral("bold");
    case QFont::ExtraBold: return QStringLiteral("heavy");
    case QFont::Black: return QStringLiteral("black");
    }
    // A weight between the named steps is shown as its number, so 450 gives "450".
    return QString::number(int(w));
}
} // namespace

double pointSize(TextStyle style)
{
    switch (style) {
    case TextStyle::largeTitle: return 26;
    case TextStyle::title: return 22;
    case TextStyle::title2: return 17;
    case TextStyle::title3: return 15;
    case TextStyle::headline: return 13;
    case TextStyle::subheadline: return 11;
    case TextStyle::body: return 13;
    case TextStyle::callout: return 12;
    case TextStyle::footnote: return 10;
    case TextStyle::caption: return 10;
    case TextStyle::caption2: return 10;
    }
    return 13;
}

QFont::Weight defaultWeight(TextStyle style) { return style == TextStyle::headline ? QFont::Bold : QFont::Normal; }

FontSpec FontSpec::system(double size, QFont::Weight weight, FontDesign design)
{
    FontSpec fontSpec;
    fontSpec.pointSize = size;
    fontSpec.weight = weight;
    fontSpec.design = design;
    return fontSpec;
}

// The qualifier is needed: inside the class a bare pointSize would find the data member, not the
// free function.
FontSpec FontSpec::textStyle(TextStyle style) { return system(ostrel::pointSize(style), defaultWeight(style)); }

FontSpec FontSpec::withWeight(QFont::Weight w) const
{
    FontSpec fontSpec = *this;
    fontSpec.weight = w;
    return fontSpec;
}

FontSpec FontSpec::withSmallCaps() const
{
    FontSpec fontSpec = *this;
    fontSpec.smallCaps = true;
    return fontSpec;
}

FontSpec FontSpec::withMonospacedDigits() const
{
    FontSpec fontSpec = *this;
    fontSpec.monospacedDigits = true;
    return fontSpec;
}

QFont FontSpec::font() const
{
    // Only the monospaced design changes the base font. The rounded design gets the application
    // font as it is and shows up only in description().
    QFont f = design == FontDesign::monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
    if (design == FontDesign::serif) f.setStyleHint(QFont::Serif);
    // A size that is not positive keeps the base font's own size, with no scaling.
    f.setPointSizeF(pointSize > 0 ? pointSize * pointsPerPixel() : f.pointSizeF());
    f.setWeight(weight);
    if (smallCaps) f.setCapitalization(QFont::SmallCaps);
    return f;
}

QString FontSpec::description() const
{
    // Up to four significant digits without trailing zeros. The headline style with small caps
    // reads "13pt bold smallCaps"; the standard design adds no word.
    QString text = QStringLiteral("%1pt %2").arg(QString::number(pointSize, 'g', 4), weightName(weight));
    if (design == FontDesign::monospaced) text += QStringLiteral(" monospaced");
    if (design == FontDesign::rounded) text += QStringLiteral(" rounded");
    if (design == FontDesign::serif) text += QStringLiteral(" serif");
    if (smallCaps) text += QStringLiteral(" smallCaps");
    if (monospacedDigits) text += QStringLiteral(" monospacedDigits");
    return text;
}

QFont fontOfSize(double size, QFont::Weight weight) { return FontSpec::system(size, weight).font(); }

} // namespace ostrel
