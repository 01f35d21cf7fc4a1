#pragma once
// The framework's text formats: font, weight, typographic variant and
// foreground colour of each kind of text, applied to a widget in one call.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/FontSpec.h"

#include <QList>
#include <optional>

class QWidget;

namespace ostrel::AppStyle {

enum class TextFormat {
    captionSmallCaps, primaryTitleBold, primaryTitleRegular, primarySettingsLabel,
    primarySettingsDescription, primarySettingsValue, secondarySettingsLabel, primaryControlLabel
};

QList<TextFormat> allTextFormats();
QString name(TextFormat format);
// The font of a format; a given weight replaces the format's default.
FontSpec font(TextFormat format, std::optional<QFont::Weight> weight = std::nullopt);
Color foregroundColor(TextFormat format);

// Sets the format's font on the widget, then its text colour (kept in step
// with the widget's environment). A format with monospaced digits keeps them at
// one width only on a MonospacedDigitsLabel (label() makes the right widget).
void textStyle(QWidget* widget, TextFormat format, std::optional<QFont::Weight> weight = std::nullopt);
// A one-line label of the text in the format: a MonospacedDigitsLabel for the
// formats with monospaced digits, a QLabel for the others.
QWidget* label(const QString& text, TextFormat format, std::optional<QFont::Weight> weight = std::nullopt, QWidget* parent = nullptr);

} // namespace ostrel::AppStyle
