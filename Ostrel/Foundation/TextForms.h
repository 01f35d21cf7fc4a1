#pragma once
// Hexadecimal code-unit forms, hex and Boolean reading, zero padding, key-frame
// names, style-sheet units, frame durations, clock-like time stamps and random text.
#include "Platform/StringCoding.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ostrel {

// "0x" + lower-case hex per UTF-8 byte (2 digits), UTF-16 unit (4) and scalar (8).
using platform::utf16Values;
using platform::utf32Values;
using platform::utf8Values;

// The text read as a signed hexadecimal 64-bit number ("ff" 255, "-10" -16); nothing otherwise.
std::optional<qint64> decimalValue(const QString& text);
QString addLeadingZeros(const QString& text, int minLength);
// A non-empty text of hexadecimal digits only.
bool conformsToHexPattern(const QString& text);
// After white space, a sign and zeros: true when the text begins with Y, y, T, t or 1-9.
bool boolValue(const QString& text);
// "<text>-<i>" for every integer from the truncated lower to the truncated upper bound.
QStringList keyFrameNames(const QString& text, double lower, double upper);
QStringList cssUnits();

QString randomString(int length);
// Syllables of w,b,k,l,p,r,m,n + a,i,o,e,u; half the length (rounded down) of them, or 1-8 when no length is given.
QString randomName(std::optional<int> length = std::nullopt);
QString randomFalkmarQuote();
const QStringList& falkmarQuotes();

namespace fps {
inline constexpr double fps12 = 0.0833;
inline constexpr double fps18 = 0.0555;
inline constexpr double fps25 = 0.04;
inline constexpr double fps30 = 0.0333333;
inline constexpr double fps40 = 0.025;
inline constexpr double fps50 = 0.02;
inline constexpr double fps60 = 0.0166;
} // namespace fps

// Clock components of a duration in seconds (remainders keep the sign of the duration).
qint64 hours(double seconds);
qint64 minutes(double seconds);
qint64 secondsComponent(double seconds);
qint64 milliseconds(double seconds);
// "h:mm:ss<separator>mmm"; the separator is inserted as text, never read as a format.
QString formattedTimeStamp(double seconds, const QString& millisecondSeparator);

} // namespace ostrel
