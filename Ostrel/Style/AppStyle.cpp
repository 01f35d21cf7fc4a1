/*
 * Keeps every property of a text format in one table row and derives names, fonts, colours and
 * widgets from it. label() picks the widget class from the row and hands the widget to
 * textStyle(), which sets the font and then binds the text colour. Changing a row therefore
 * changes each of these at once.
 */
#include "Ostrel/Style/AppStyle.h"

#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/MonospacedDigitsLabel.h"
#include "Ostrel/Style/TextColorBinding.h"

#include <QLabel>

namespace ostrel::AppStyle {
namespace {
struct Row {
    TextFormat format;
    const char* name;
    TextStyle style; // unused by the title formats
    bool title;
    QFont::Weight weight;
    bool smallCaps;
    bool monospacedDigits;
    // A function rather than a Color, so the colour is made when asked for and not while the table
    // is being initialised.
    Color (*foreground)();
};
// Rows must stand in the order of TextFormat, because row() uses the enum's value as the index
// without comparing the format field. A row inserted out of place would shift every format after
// it.
const Row kRows[] = {
    {TextFormat::captionSmallCaps, "captionSmallCaps", TextStyle::body, false, QFont::DemiBold, true, false, colors::captionTextPrimary},
    {TextFormat::primaryTitleBold, "primaryTitleBold", TextStyle::body, true, QFont::Bold, false, false, colors::titleTextPrimary},
    {TextFormat::primaryTitleRegular, "primaryTitleRegular", TextStyle::body, true, QFont::Normal, false, false, colors::titleTextPrimary},
    {TextFormat::primarySettingsLabel, "primarySettingsLabel", TextStyle::body, false, QFont::Medium, false, false, colors::labelTextPrimary},
    {TextFormat::primarySettingsDescription, "primarySettingsDescription", TextStyle::caption2, false, QFont::Normal, false, true, colors::labelTextSecondary},
    {TextFormat::primarySettingsValue, "primarySettingsValue", TextStyle::body, false, QFont::Normal, false, true, colors::labelTextPrimary},
    {TextFormat::secondarySettingsLabel, "secondarySettingsLabel", TextStyle::caption, false, QFont::Medium, false, true, colors::labelTextSecondary},
    {TextFormat::primaryControlLabel, "primaryControlLabel", TextStyle::caption, false, QFont::Medium, false, true, colors::secondaryReadingText},
};
const Row& row(TextFormat format) { return kRows[int(format)]; }
} // namespace

QList<TextFormat> allTextFormats()
{
    QList<TextFormat> list;
    for (const auto& r : kRows) list << r.format;
    return list;
}

QString name(TextFormat format) { return QString::fromLatin1(row(format).name); }

FontSpec font(TextFormat format, std::optional<QFont::Weight> weight)
{
    const Row& r = row(format);
    // Titles have a fixed size of 28 and the others take theirs from the text style. A given
    // weight wins in both cases: primaryTitleBold with QFont::Normal gives the same font as
    // primaryTitleRegular.
    FontSpec fontSpec = r.title ? FontSpec::system(28, weight.value_or(r.weight)) : FontSpec::textStyle(r.style).withWeight(weight.value_or(r.weight));
    // The result has to be assigned back, and both variants can apply to one font.
    if (r.smallCaps) fontSpec = fontSpec.withSmallCaps();
    if (r.monospacedDigits) fontSpec = fontSpec.withMonospacedDigits();
    return fontSpec;
}

Color foregroundColor(TextFormat format) { return row(format).foreground(); }

void textStyle(QWidget* widget, TextFormat format, std::optional<QFont::Weight> weight)
{
    if (!widget) return;
    widget->setFont(font(format, weight).font());
    // One binding per widget however often its format changes; it follows every appearance switch.
    TextColorBinding::bind(widget, foregroundColor(format));
}

QWidget* label(const QString& text, TextFormat format, std::optional<QFont::Weight> weight, QWidget* parent)
{
    // The cast gives both branches the common type QWidget*. A parent owns the new label; without
    // one the caller does.
    QWidget* widget = row(format).monospacedDigits ? static_cast<QWidget*>(new MonospacedDigitsLabel(text, parent)) : new QLabel(text, parent);
    textStyle(widget, format, weight);
    return widget;
}

} // namespace ostrel::AppStyle
