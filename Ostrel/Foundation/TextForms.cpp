/*
 * Small, independent text helpers: hexadecimal reading and checking, padding, numbered names,
 * random text and time stamps. The random functions all draw through uniform(), which uses the
 * system generator and so cannot be seeded for repeatable results. The time stamp is assembled
 * from the four clock component functions, each of which works on the full duration by itself.
 */
#include "Ostrel/Foundation/TextForms.h"

#include "Platform/TypedValue.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>

namespace ostrel {
namespace {
// Uniform choice in [0, bound): QRandomGenerator::bounded rejects the biased range.
quint32 uniform(quint32 bound) { return QRandomGenerator::system()->bounded(bound); }
} // namespace

std::optional<qint64> decimalValue(const QString& text)
{
    // The pattern is stricter than toLongLong, which would also take white space and a "0x"
    // prefix. The conversion can still fail after a match, when the number does not fit:
    // "8000000000000000" gives nothing.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9a-fA-F]+")));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 16);
    if (!ok) return std::nullopt;
    return value;
}

QString addLeadingZeros(const QString& text, int minLength)
{
    // Zeros are only ever added; a text already long enough comes back unchanged.
    QString out = text;
    while (out.size() < minLength) out.prepend(u'0');
    return out;
}

bool conformsToHexPattern(const QString& text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[a-fA-F0-9]+")));
    return pattern.match(text).hasMatch();
}

bool boolValue(const QString& text) { return platform::textBoolValue(text); }

QStringList keyFrameNames(const QString& text, double lower, double upper)
{
    QStringList out;
    // Converting an infinity or NaN to an integer is undefined, so such bounds give an empty list.
    if (!std::isfinite(lower) || !std::isfinite(upper)) return out;
    // Truncation goes towards zero: bounds -1.5 and 1.2 give the numbers -1, 0 and 1. A lower
    // bound above the upper one gives an empty list.
    const qint64 first = static_cast<qint64>(std::trunc(lower));
    const qint64 last = static_cast<qint64>(std::trunc(upper));
    for (qint64 i = first; i <= last; ++i) out << text + u'-' + QString::number(i);
    return out;
}

QStringList cssUnits() { return {"px", "pt", "em", "rem", "vw", "vh", "%"}; }

QString randomString(int length)
{
    // A length below 1 gives this fixed word, not an empty text.
    if (length < 1) return QStringLiteral("randomString");
    // The bound passed to uniform() below must match the number of letters here. With a to f only,
    // the drawn result also passes conformsToHexPattern.
    static const QString letters = QStringLiteral("abcdef");
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i) out += letters.at(uniform(6));
    return out;
}

QString randomName(std::optional<int> length)
{
    static const QStringList syllables = [] {
        QStringList list;
        for (QChar consonant : QStringLiteral("wbklprmn"))
            for (QChar vowel : QStringLiteral("aioeu")) list << QString(consonant) + vowel;
        return list;
    }();
    // Each syllable has two letters, so an odd length comes out one short: 5 gives 2 syllables and
    // 4 letters. A length of 1 or less gives an empty name.
    const int count = length ? static_cast<int>(static_cast<float>(*length) * 0.5f) : static_cast<int>(1 + uniform(8));
    QString joined;
    for (int i = 0; i < count; ++i) joined += syllables.at(uniform(syllables.size()));
    if (joined.isEmpty()) return joined;
    return joined.left(1).toUpper() + joined.mid(1).toLower();
}

const QStringList& falkmarQuotes()
{
    static const QStringList quotes{
        "Make the small thing well, and the large thing follows.",
        "A tool should disappear into the work.",
        "Every character deserves a name you can find.",
        "Simplicity is a decision made every day.",
        "Good defaults are a kindness.",
        "The best detail is the one nobody notices missing.",
        "Ship it, then listen.",
        "Clarity first, cleverness later.",
        "Craft is patience you can see.",
        "A quiet interface leaves room to think.",
        "Fewer buttons, more meaning.",
        "Details are not details; they make the design.",
        "Build what you would like to use tomorrow.",
        "Curiosity is the start of every good feature.",
        "Leave the code kinder than you found it.",
    };
    return quotes;
}

// The bound must equal the number of quotes: a larger one could index past the end, a smaller one
// would leave the last quotes undrawn.
QString randomFalkmarQuote() { return falkmarQuotes().at(uniform(15)); }

qint64 hours(double seconds) { return static_cast<qint64>(std::fmod(seconds / 3600.0, 3600.0)); }
qint64 minutes(double seconds) { return static_cast<qint64>(std::fmod(seconds / 60.0, 60.0)); }
qint64 secondsComponent(double seconds) { return static_cast<qint64>(std::fmod(seconds, 60.0)); }
qint64 milliseconds(double seconds) { return static_cast<qint64>(std::fmod(seconds * 1000.0, 1000.0)); }

QString formattedTimeStamp(double seconds, const QString& millisecondSeparator)
{
    // "%d:%02d:%02d" + separator + "%03d", with the separator kept out of the format.
    auto padded = [](qint64 value, int width) {
        // A minus sign counts towards the width, as in printf: -5 at width 3 becomes "-05". For a
        // positive duration, 3661.5 seconds with "." gives "1:01:01.500".
        const QString digits = QString::number(value < 0 ? -value : value).rightJustified(width - (value < 0 ? 1 : 0), u'0');
        return value < 0 ? QStringLiteral("-") + digits : digits;
    };
    return QString::number(hours(seconds)) + u':' + padded(minutes(seconds), 2) + u':' + padded(secondsComponent(seconds), 2)
        + millisecondSeparator + padded(milliseconds(seconds), 3);
}

} // namespace ostrel
