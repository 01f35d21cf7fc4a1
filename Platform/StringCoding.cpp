/*
 * Converts strings to and from JSON, folds them for searching, cleans them for file names and
 * shows their code units. The JSON writers build on each other, from one literal to an array to
 * its text, and a string without a UTF-8 form makes the whole result nothing. Most of the text
 * functions walk whole code points or grapheme clusters instead of UTF-16 units, so that surrogate
 * pairs and combined characters stay in one piece.
 */
#include "Platform/StringCoding.h"

#include "Platform/Utf8.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace platform {

std::optional<QByteArray> jsonStringLiteral(const QString& s)
{
    QByteArray out("\"");
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate()) {
            // Half a pair has no UTF-8 form, so both units are encoded together and the loop skips
            // the second.
            if (i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate()) return std::nullopt;
            out += QString(s.mid(i, 2)).toUtf8();
            ++i;
            continue;
        }
        if (c.isLowSurrogate()) return std::nullopt;
        switch (u) {
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        // JSON allows a plain slash too; the escape changes the bytes, not the value that is read
        // back.
        case u'/': out += "\\/"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        default:
            if (u < 0x20) out += QByteArray("\\u") + QByteArray::number(u, 16).rightJustified(4, '0');
            else out += QString(c).toUtf8();
        }
    }
    out += '"';
    return out;
}

// An empty list gives [], and one refused string refuses the whole list.
std::optional<QByteArray> data(const QStringList& strings)
{
    QByteArray out("[");
    for (qsizetype i = 0; i < strings.size(); ++i) {
        const auto literal = jsonStringLiteral(strings.at(i));
        if (!literal) return std::nullopt;
        if (i > 0) out += ',';
        out += *literal;
    }
    out += ']';
    return out;
}

std::optional<QString> jsonString(const QStringList& strings)
{
    const auto bytes = data(strings);
    if (!bytes) return std::nullopt;
    return platform::decodedUtf8(*bytes);
}

// All or nothing: a single element that is no string rejects the array, so no shortened list is
// returned.
std::optional<QStringList> stringArrayFrom(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = platform::parsedJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
    QStringList out;
    const QJsonArray array = document.array();
    out.reserve(array.size());
    for (const auto& element : array) {
        // An escaped unpaired surrogate ("\ud800") has no UTF-8 form: data() would refuse it.
        if (!element.isString() || platform::hasUnpairedSurrogate(element.toString())) return std::nullopt;
        out << element.toString();
    }
    return out;
}

namespace {
// Full-width and half-width forms become their ordinary forms.
QString widthFolded(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const auto scalars = text.toUcs4();
    for (char32_t scalar : scalars) {
        const auto tag = QChar::decompositionTag(scalar);
        // Only these two tags are unfolded, so U+FF21 becomes "A" while other compatibility forms
        // such as "²" stay as they are.
        if (tag == QChar::Wide || tag == QChar::Narrow) out += QChar::decomposition(scalar);
        else platform::appendScalar(out, scalar);
    }
    return out;
}

// Form D splits "é" into "e" and U+0301, and the mark is then dropped. Form C at the end joins
// what was split but kept, such as Hangul syllables.
QString diacriticsFolded(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    const auto scalars = decomposed.toUcs4();
    for (char32_t scalar : scalars) {
        if (QChar::category(scalar) == QChar::Mark_NonSpacing) continue;
        platform::appendScalar(out, scalar);
    }
    return out.normalized(QString::NormalizationForm_C);
}

bool isTrimmed(QChar c) { return c.isSpace() || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029); }

QString trimmedWhitespaceAndNewlines(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isTrimmed(text.at(start))) ++start;
    while (end > start && isTrimmed(text.at(end - 1))) --end;
    return text.mid(start, end - start);
}

// The first code point never gets a space before it: "FooBar" becomes "Foo Bar" and, for digits,
// "12" becomes "1 2".
template <typename Pred>
QString spacedBefore(const QString& text, Pred pred)
{
    const auto scalars = text.toUcs4();
    if (scalars.isEmpty()) return {};
    QString out;
    platform::appendScalar(out, scalars[0]);
    for (qsizetype i = 1; i < scalars.size(); ++i) {
        const char32_t scalar = scalars[i];
        if (pred(scalar)) out += u' ';
        platform::appendScalar(out, scalar);
    }
    return out;
}

// The boundary after the first grapheme cluster.
qsizetype firstClusterEnd(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype next = finder.toNextBoundary();
    return next < 0 ? text.size() : next;
}
} // namespace

QString searchableFormatted(const QString& text)
{
    // Lowercasing follows the default locale, so stored and typed text must be folded under the
    // same one to match.
    const QString lowered = QLocale().toLower(text);
    // Width is folded before the diacritics because the half-width voiced mark U+FF9E becomes
    // U+3099, a combining mark that only then can be removed.
    QString folded = widthFolded(diacriticsFolded(widthFolded(lowered)));
    folded = trimmedWhitespaceAndNewlines(folded);
    // A no-break, narrow or figure space (CLDR's French "drapeau\u202F: France") is the space a keyboard types.
    for (QChar& c : folded)
        if (c.category() == QChar::Separator_Space || c == u'.') c = u' ';
    return folded;
}

// Counts grapheme clusters, so "e" followed by U+0301 is a single character although it has two
// units.
bool isSingleCharacter(const QString& text)
{
    return !text.isEmpty() && firstClusterEnd(text) == text.size();
}

QString joinedUnicodes(const QList<char32_t>& scalars)
{
    QStringList parts;
    // Pads to at least four digits: 0x41 gives U+0041, 0x1F44D gives U+1F44D. This is the token
    // shape that compareCodePoints reads.
    for (const char32_t scalar : scalars) parts << QStringLiteral("U+") + QString::number(uint(scalar), 16).rightJustified(4, u'0').toUpper();
    return parts.join(u' ');
}

QString joinedUnicodes(const QString& text)
{
    QList<char32_t> scalars;
    for (const uint scalar : text.toUcs4()) scalars << char32_t(scalar);
    return joinedUnicodes(scalars);
}

QString fileNameFormatted(const QString& text)
{
    static const QString removed = QStringLiteral("\\/:*?\"<>|");
    QString out;
    out.reserve(text.size());
    const auto scalars = text.toUcs4();
    for (char32_t s : scalars) {
        // The range test protects the cast to 16 bits: U+1005C would otherwise be cut to 0x5C, the
        // backslash, and be removed.
        if (s < 0x10000 && removed.contains(QChar(char16_t(s)))) continue;
        // Format characters include the zero-width joiner, so a joined emoji falls apart into its
        // members.
        const auto category = QChar::category(s);
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_NotAssigned
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph || s == 0x85)
            continue;
        platform::appendScalar(out, s);
    }
    out = trimmedWhitespaceAndNewlines(out);
    out.replace(u'.', u' ');
    return out;
}

QString camelCasesSeperated(const QString& text)
{
    return spacedBefore(text, [](char32_t s) { return QChar::category(s) == QChar::Letter_Uppercase || QChar::category(s) == QChar::Letter_Titlecase; });
}

QString numbersSeperated(const QString& text)
{
    return spacedBefore(text, [](char32_t s) { return s >= U'0' && s <= U'9'; });
}

// Works on the first cluster, so combining marks stay with their letter. The result can be longer
// than the text: "ßa" becomes "SSa".
QString uppercaseFirst(const QString& text)
{
    if (text.isEmpty()) return text;
    const qsizetype end = firstClusterEnd(text);
    return text.left(end).toUpper() + text.mid(end);
}

QString lowercaseFirst(const QString& text)
{
    if (text.isEmpty()) return text;
    const qsizetype end = firstClusterEnd(text);
    return text.left(end).toLower() + text.mid(end);
}

// maxLength counts grapheme clusters without the ellipsis: "abcd" with 2 gives "ab…", with 4 it is
// returned unchanged. For a text that isn't empty, zero or less leaves just the ellipsis.
QString truncated(const QString& text, int maxLength)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype cut = 0;
    while (finder.toNextBoundary() >= 0) {
        ++count;
        if (count == maxLength) cut = finder.position();
        if (finder.position() >= text.size()) break;
    }
    if (maxLength >= count) return text;
    return text.left(maxLength <= 0 ? 0 : cut) + smartEllipsis();
}

QString smartEllipsis()
{
    const QString language = QLocale::languageToCode(QLocale().language());
    // German sets a space before the ellipsis; the no-break one keeps it from wrapping onto a line
    // of its own.
    if (QLocale().language() != QLocale::C && language.contains(QStringLiteral("de"))) return QStringLiteral("\u00A0\u2026");
    return QStringLiteral("\u2026");
}

namespace {
QString hex(quint64 value, int digits)
{
    return QStringLiteral("0x") + QString::number(value, 16).rightJustified(digits, u'0');
}
} // namespace

QStringList utf8Values(const QString& text)
{
    QStringList out;
    // char may be signed, and without the cast the byte 0xC3 would widen to a 64-bit value full of
    // leading f digits.
    for (const char byte : text.toUtf8()) out << hex(static_cast<quint8>(byte), 2);
    return out;
}

QStringList utf16Values(const QString& text)
{
    QStringList out;
    // Surrogates are listed one by one: U+1F44D gives 0xd83d and 0xdc4d here, but the single
    // 0x0001f44d in utf32Values.
    for (const QChar c : text) out << hex(c.unicode(), 4);
    return out;
}

QStringList utf32Values(const QString& text)
{
    QStringList out;
    for (const char32_t scalar : text.toUcs4()) out << hex(scalar, 8);
    return out;
}

} // namespace platform
