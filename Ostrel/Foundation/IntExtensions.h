#pragma once
// Whole numbers as the framework's views show them: hexadecimal text, padded
// decimals, and file and memory sizes. File sizes count in steps of 1000 and
// memory sizes in steps of 1024; the formatted texts are the number alone,
// without unit, grouping or locale (the decimal separator is a full stop).
#include <QString>
#include <QtGlobal>

namespace ostrel {

// Base 16, lower-case digits, no prefix; a negative value keeps its sign (-255 gives "-ff").
QString hexValue(qint64 value);
// The decimal value padded with zeros to at least minLength digits ("%0<n>d"): 7 and 3 give "007".
QString withLeadingZeros(qint64 value, int minLength);
// The remainder by 2 is 1, so a negative odd value is not uneven.
bool isUneven(qint64 value);
// value × 1000 and value × 1 000 000, held at the 64-bit limits when the product would not fit.
qint64 kilobytes(qint64 value);
qint64 megabytes(qint64 value);

float fileSizeBytesToKilobytes(qint64 bytes);
float fileSizeBytesToMegabytes(qint64 bytes);
float fileSizeBytesToGigabytes(qint64 bytes);
// "%.2f" of the value above: 1500 gives "1.50".
QString fileSizeBytesToKilobytesFormatted(qint64 bytes);
QString fileSizeBytesToMegabytesFormatted(qint64 bytes);
QString fileSizeBytesToGigabytesFormatted(qint64 bytes);
float ramSizeBytesToGigabytes(qint64 bytes);
// "%.1f" and "%.0f": 1073741824 gives "1.0" and "1".
QString ramSizeBytesToGigabytesFormatted(qint64 bytes);
QString ramSizeBytesToGigabytesFormattedNoDecimals(qint64 bytes);

} // namespace ostrel
