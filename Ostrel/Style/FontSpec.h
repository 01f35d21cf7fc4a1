#pragma once
// A font as views ask for it: a size in points (one point is one
// device-independent pixel, also at fractional sizes), a weight, a design and
// the typographic variants. The desktop's text styles map to the sizes of
// the platform the framework was drawn for. Qt 6.4 has no font-feature API:
// monospaced digits are carried in the FontSpec and applied where the font
// offers them through its family (none is forced).
#include <QFont>
#include <QString>

namespace ostrel {

enum class TextStyle { largeTitle, title, title2, title3, headline, subheadline, body, callout, footnote, caption, caption2 };
enum class FontDesign { standard, monospaced, rounded, serif };

struct FontSpec {
    double pointSize = 13;
    QFont::Weight weight = QFont::Normal;
    FontDesign design = FontDesign::standard;
    bool smallCaps = false;
    bool monospacedDigits = false;

    static FontSpec system(double pointSize, QFont::Weight weight = QFont::Normal, FontDesign design = FontDesign::standard);
    static FontSpec textStyle(TextStyle style);
    FontSpec withWeight(QFont::Weight w) const;
    FontSpec withSmallCaps() const;
    FontSpec withMonospacedDigits() const;

    // The Qt font; its pixel size equals pointSize at any screen resolution.
    QFont font() const;
    QString description() const;
    bool operator==(const FontSpec& other) const = default;
};

// The size in points of a text style and its default weight.
double pointSize(TextStyle style);
QFont::Weight defaultWeight(TextStyle style);
// The Qt font of a size in points (one point per device-independent pixel).
QFont fontOfSize(double pointSize, QFont::Weight weight = QFont::Normal);

} // namespace ostrel
