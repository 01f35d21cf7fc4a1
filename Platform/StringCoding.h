#pragma once
// The text toolbox every program shares (the framework re-exports it as its own, the
// catalogue generator writes its stored forms with it): JSON string arrays, the search
// normalisation, file-name cleaning, word splitting of identifier-like names, first-letter
// case changes, truncation with a language-dependent ellipsis, hexadecimal code-unit forms
// and named characters. Pure functions of their input and the current locale; Qt Core only.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// [String].data: compact JSON array, non-ASCII as UTF-8, "/" written as "\/".
// Nothing when a string holds an unpaired surrogate.
std::optional<QByteArray> data(const QStringList& strings);
// One JSON string literal, quotes included, escaped as data() escapes its elements.
std::optional<QByteArray> jsonStringLiteral(const QString& text);
// [String].jsonString: the same as text.
std::optional<QString> jsonString(const QStringList& strings);
// [String].from(data:): a top-level JSON array whose every element is a string;
// anything else (an object, a bare value, one non-string element, an element with an
// unpaired surrogate, empty or invalid data) gives nothing. A U+FEFF in a string is kept.
std::optional<QStringList> stringArrayFrom(const QByteArray& data);

// Case, diacritic and width folding with the current locale, trimmed, every "." and every space
// separator (U+00A0, U+2007, U+202F and the other Zs characters) turned into " ". The catalogue
// writes its search strings with it and the browser its terms, so both sides fold alike.
QString searchableFormatted(const QString& text);
// One extended grapheme cluster: a character with its combining marks, or one emoji sequence.
bool isSingleCharacter(const QString& text);
// Code points as the catalogue names an entity: "U+00E9", "U+1F44D U+1F3FD".
QString joinedUnicodes(const QList<char32_t>& scalars);
QString joinedUnicodes(const QString& text);
// Removes \/:*?"<>|, line breaks, unassigned and control (Cc, Cf) characters; trims; "." to " ".
QString fileNameFormatted(const QString& text);
// A space before every later upper-case letter: "cjkUnifiedIdeographsExtensionA" -> "cjk Unified Ideographs Extension A".
QString camelCasesSeperated(const QString& text);
// A space before every later ASCII digit: "area51" -> "area 5 1".
QString numbersSeperated(const QString& text);
QString uppercaseFirst(const QString& text);
QString lowercaseFirst(const QString& text);
// The first maxLength characters (grapheme clusters) and smartEllipsis, or the text when it is short enough.
QString truncated(const QString& text, int maxLength);
// "\u00A0…" in a German locale, "…" otherwise; follows the current locale on every call.
QString smartEllipsis();

// "0x" + lower-case hex per UTF-8 byte (2 digits), UTF-16 unit (4) and scalar (8).
QStringList utf8Values(const QString& text);
QStringList utf16Values(const QString& text);
QStringList utf32Values(const QString& text);

namespace chars {
inline const QString ellipsis = QStringLiteral("\u2026");
inline const QString timesSign = QStringLiteral("\u00D7");
inline const QString multiplicationSign = QStringLiteral("\u00D7");
inline const QString comma = QStringLiteral(",");
inline const QString lineBreak = QStringLiteral("\n");
inline const QString space = QStringLiteral(" ");
inline const QString hairSpace = QStringLiteral("\u200A");
inline const QString degreeSign = QStringLiteral("\u00B0");
inline const QString percentSign = QStringLiteral("%");
inline const QString notSign = QStringLiteral("\u00AC");
inline const QString enDash = QStringLiteral("\u2013");
inline const QString emDash = QStringLiteral("\u2014");
inline const QString infinitySign = QStringLiteral("\u221E");
inline const QString escape = QStringLiteral("\u001B");
inline const QString returnKey = QStringLiteral("\r");
inline const QString optionSign = QStringLiteral("\u2325");
inline const QString commandSign = QStringLiteral("\u2318");
inline const QString shiftSign = QStringLiteral("\u21E7");
inline const QString controlSign = QStringLiteral("\u2303");
inline const QString shrug = QStringLiteral("\u00AF\\_(\u30C4)_/\u00AF");
} // namespace chars

} // namespace platform
