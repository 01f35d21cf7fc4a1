/*
 * Turns 64-bit whole numbers into text and sizes. The kilobytes and megabytes functions multiply
 * through one helper that clamps instead of overflowing. The size functions go the other way,
 * dividing in single precision, and their Formatted versions pass the result through one printf
 * helper.
 */
#include "Ostrel/Foundation/IntExtensions.h"

#include <limits>

namespace ostrel {

namespace {
// The limit is picked from the sign of value alone, so factor must be positive: 9223372036854776 ×
// 1000 exceeds the largest qint64 and gives that maximum.
qint64 saturatedProduct(qint64 value, qint64 factor)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(value, factor, &product))
        return value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return product;
}

// printf-style formatting in the C locale, as the number-only size texts need.
QString formatted(const char* format, double value) { return QString::asprintf(format, value); }
} // namespace

QString hexValue(qint64 value)
{
    if (value >= 0) return QString::number(value, 16);
    // The magnitude of the most negative value does not fit a signed number.
    return u'-' + QString::number(quint64(0) - quint64(value), 16);
}

// The sign counts towards the width: -7 and 3 give "-07". A negative minLength means no padding.
QString withLeadingZeros(qint64 value, int minLength) { return QString::asprintf("%0*lld", std::max(0, minLength), qlonglong(value)); }

bool isUneven(qint64 value) { return value % 2 == 1; }

qint64 kilobytes(qint64 value) { return saturatedProduct(value, 1000); }
qint64 megabytes(qint64 value) { return saturatedProduct(value, 1000000); }

// A float holds 24 significant bits, so counts above 16777216 may be rounded before the division.
float fileSizeBytesToKilobytes(qint64 bytes) { return float(bytes) / 1000; }
float fileSizeBytesToMegabytes(qint64 bytes) { return float(bytes) / 1000 / 1000; }
float fileSizeBytesToGigabytes(qint64 bytes) { return float(bytes) / 1000 / 1000 / 1000; }
QString fileSizeBytesToKilobytesFormatted(qint64 bytes) { return formatted("%.2f", fileSizeBytesToKilobytes(bytes)); }
QString fileSizeBytesToMegabytesFormatted(qint64 bytes) { return formatted("%.2f", fileSizeBytesToMegabytes(bytes)); }
QString fileSizeBytesToGigabytesFormatted(qint64 bytes) { return formatted("%.2f", fileSizeBytesToGigabytes(bytes)); }
float ramSizeBytesToGigabytes(qint64 bytes) { return float(bytes) / 1024 / 1024 / 1024; }
QString ramSizeBytesToGigabytesFormatted(qint64 bytes) { return formatted("%.1f", ramSizeBytesToGigabytes(bytes)); }
QString ramSizeBytesToGigabytesFormattedNoDecimals(qint64 bytes) { return formatted("%.0f", ramSizeBytesToGigabytes(bytes)); }

} // namespace ostrel
