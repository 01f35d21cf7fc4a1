/*
 * Converts QVariant values to and from a tagged JSON form, in which each value is an object with
 * one key naming its kind. normalized first reduces the many Qt types to the few that kindOf
 * recognises; encodeTyped relies on that, and decodeTyped produces those same types. Failure
 * travels upwards as an invalid QVariant or a JSON null, so one bad element rejects the whole
 * container. The remaining functions read values either strictly by kind or with a loose
 * conversion to bool.
 */
#include "Platform/TypedValue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <limits>

namespace platform {
namespace {
QDateTime parsedDate(const QString& text) { return QDateTime::fromString(text, Qt::ISODateWithMs); }
} // namespace

// Matches exact types only: a QVariant holding a plain int or a QStringList gives none until
// normalized has converted it.
ValueKind kindOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool: return ValueKind::boolean;
    case QMetaType::LongLong: return ValueKind::integer;
    case QMetaType::Double: return ValueKind::real;
    case QMetaType::QString: return ValueKind::string;
    case QMetaType::QDateTime: return ValueKind::date;
    case QMetaType::QByteArray: return ValueKind::data;
    case QMetaType::QVariantList: return ValueKind::array;
    case QMetaType::QVariantMap: return ValueKind::dictionary;
    default: return ValueKind::none;
    }
}

std::optional<QString> storedDateText(const QDateTime& date)
{
    if (!date.isValid()) return std::nullopt;
    // ISO 8601 knows the years 0 to 9999 only: a date near either end may have its
    // year there in its own offset from UTC but not in UTC ("0001-01-01T00:30+01:00").
    const QDateTime utc = date.toUTC();
    // UTC is preferred; the date's own offset is the second try for years that leave the range in
    // UTC.
    for (const QDateTime& form : {utc, utc.toOffsetFromUtc(date.offsetFromUtc())}) {
        const QString text = form.toString(Qt::ISODateWithMs);
        // The text is accepted only if reading it back gives the same instant, so whatever is
        // stored can be decoded without loss.
        if (!text.isEmpty() && parsedDate(text) == date) return text;
    }
    return std::nullopt;
}

// Returns the value in one of the types kindOf knows, or an invalid QVariant when it cannot be
// stored. Applying it to its own result changes nothing, which lets encodeTyped call it again on
// elements that are already normalized.
QVariant normalized(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value;
    case QMetaType::QDateTime:
        // A date without a storable text is refused here, before it can enter a container.
        return storedDateText(value.toDateTime()) ? value : QVariant();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        return QVariant::fromValue<qint64>(value.toLongLong());
    case QMetaType::ULongLong:
        // Values above the signed range are clamped rather than wrapped to negative:
        // 18446744073709551615 becomes 9223372036854775807.
        return QVariant::fromValue<qint64>(static_cast<qint64>(qMin<qulonglong>(value.toULongLong(), std::numeric_limits<qint64>::max())));
    case QMetaType::Float:
        return QVariant::fromValue<double>(value.toDouble());
    case QMetaType::QStringList: {
        QVariantList list;
        for (const auto& s : value.toStringList()) list << s;
        return list;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const auto& element : value.toList()) {
            const QVariant n = normalized(element);
            // Dropping just the bad element would shift the ones after it, so the whole list is
            // refused.
            if (!n.isValid()) return {};
            list << n;
        }
        return list;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.begin(); it != source.end(); ++it) {
            const QVariant n = normalized(it.value());
            if (!n.isValid()) return {};
            map.insert(it.key(), n);
        }
        return map;
    }
    default:
        return {};
    }
}

namespace {
// Below 2^53 in magnitude, each integer has its own exact double. From there on neighbours can
// collide: 9007199254740993 would turn into 9007199254740992.
constexpr qint64 kMaxExactInteger = qint64(1) << 53;

// JSON has no number for NaN or the infinities, so they become strings that decodeTyped recognises
// under the "real" tag.
QJsonValue encodeReal(double v)
{
    if (std::isnan(v)) return QStringLiteral("nan");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return v;
}
} // namespace

// A successful result is an object, so a JSON null can only mean failure, and the recursive calls
// test for exactly that.
QJsonValue encodeTyped(const QVariant& raw)
{
    const QVariant value = normalized(raw);
    QJsonObject o;
    switch (kindOf(value)) {
    case ValueKind::boolean: o.insert("bool", value.toBool()); break;
    case ValueKind::integer: {
        const qint64 v = value.toLongLong();
        // 42 is written as a number, while 9007199254740992 is written as the string
        // "9007199254740992" to keep its digits.
        if (v > -kMaxExactInteger && v < kMaxExactInteger) o.insert("integer", double(v));
        else o.insert("integer", QString::number(v));
        break;
    }
    case ValueKind::real: o.insert("real", encodeReal(value.toDouble())); break;
    case ValueKind::string: o.insert("string", value.toString()); break;
    case ValueKind::date: {
        const auto text = storedDateText(value.toDateTime());
        if (!text) return QJsonValue::Null;
        o.insert("date", *text);
        break;
    }
    case ValueKind::data: o.insert("data", QString::fromLatin1(value.toByteArray().toBase64())); break;
    case ValueKind::array: {
        QJsonArray a;
        for (const auto& e : value.toList()) {
            const QJsonValue encoded = encodeTyped(e);
            if (encoded.isNull()) return QJsonValue::Null;
            a.append(encoded);
        }
        o.insert("array", a);
        break;
    }
    case ValueKind::dictionary: {
        QJsonObject d;
        const QVariantMap m = value.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) {
            const QJsonValue encoded = encodeTyped(it.value());
            if (encoded.isNull()) return QJsonValue::Null;
            d.insert(it.key(), encoded);
        }
        o.insert("dictionary", d);
        break;
    }
    case ValueKind::none: return QJsonValue::Null;
    }
    return o;
}

// Reverses encodeTyped and gives an invalid QVariant for anything that does not fit the form. The
// tag decides the type, so a "real" of 3 stays a double and does not turn into an integer.
QVariant decodeTyped(const QJsonValue& json)
{
    if (!json.isObject()) return {};
    const QJsonObject o = json.toObject();
    // Exactly one key is required; with two, the tag would be ambiguous.
    if (o.size() != 1) return {};
    const QString tag = o.begin().key();
    const QJsonValue v = o.begin().value();
    if (tag == u"bool") return v.isBool() ? QVariant(v.toBool()) : QVariant();
    if (tag == u"integer") {
        if (v.isDouble()) {
            const double d = v.toDouble();
            // Fractions are refused instead of rounded. The limit lies just under 2^63, about
            // 9.223e18, so the cast below stays in range; integers beyond it are read from the
            // string form.
            if (d != std::floor(d) || std::fabs(d) >= 9.2e18) return {};
            return QVariant::fromValue<qint64>(static_cast<qint64>(d));
        }
        if (v.isString()) {
            bool ok = false;
            // Small integers written as strings are accepted too, and text with anything but a
            // number in it fails.
            const qint64 n = v.toString().toLongLong(&ok);
            return ok ? QVariant::fromValue<qint64>(n) : QVariant();
        }
        return {};
    }
    if (tag == u"real") {
        if (v.isDouble()) return QVariant::fromValue<double>(v.toDouble());
        if (v.isString()) {
            const QString s = v.toString();
            if (s == u"nan") return QVariant::fromValue<double>(std::nan(""));
            if (s == u"inf") return QVariant::fromValue<double>(INFINITY);
            if (s == u"-inf") return QVariant::fromValue<double>(-INFINITY);
        }
        return {};
    }
    if (tag == u"string") return v.isString() ? QVariant(v.toString()) : QVariant();
    if (tag == u"date") {
        if (!v.isString()) return {};
        const QDateTime d = parsedDate(v.toString());
        return d.isValid() ? QVariant(d) : QVariant();
    }
    if (tag == u"data") {
        if (!v.isString()) return {};
        // Decoding stops at the first invalid character; the lenient mode would skip it and return
        // altered bytes.
        const auto result = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return result ? QVariant(*result) : QVariant();
    }
    if (tag == u"array") {
        if (!v.isArray()) return {};
        QVariantList list;
        for (const auto& e : v.toArray()) {
            const QVariant d = decodeTyped(e);
            if (!d.isValid()) return {};
            list << d;
        }
        return list;
    }
    if (tag == u"dictionary") {
        if (!v.isObject()) return {};
        QVariantMap map;
        const QJsonObject d = v.toObject();
        for (auto it = d.begin(); it != d.end(); ++it) {
            const QVariant e = decodeTyped(it.value());
            if (!e.isValid()) return {};
            map.insert(it.key(), e);
        }
        return map;
    }
    return {};
}

qint64 integerFromReal(double value)
{
    if (std::isnan(value)) return 0;
    // 2^63 is the first double beyond the range; -2^63 itself is inside.
    if (value >= 9223372036854775808.0) return std::numeric_limits<qint64>::max();
    if (value < -9223372036854775808.0) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

// Skips leading spaces, one sign and any zeros, then judges by the next character alone. " -007"
// reaches "7" and is true, "Yes" is true, while "000", "no" and an empty text are false.
bool textBoolValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
    while (i < text.size() && text.at(i) == u'0') ++i;
    if (i >= text.size()) return false;
    const QChar c = text.at(i);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

// Loose reading for values of the stored kinds. NaN counts as true because it differs from 0.0;
// dates, data, containers and unrecognised types give false.
bool coercedBool(const QVariant& v)
{
    switch (kindOf(v)) {
    case ValueKind::boolean: return v.toBool();
    case ValueKind::integer: return v.toLongLong() != 0;
    case ValueKind::real: return v.toDouble() != 0.0;
    case ValueKind::string: return textBoolValue(v.toString());
    default: return false;
    }
}

// This and the accessors below convert nothing: a value of another kind gives nothing, so a caller
// can tell a wrong type from a real false, zero or empty value.
std::optional<bool> asBool(const QVariant& v)
{
    if (kindOf(v) == ValueKind::boolean) return v.toBool();
    return std::nullopt;
}
// A QVariant holding a plain int also gives nothing, since only the 64-bit type counts as an
// integer here.
std::optional<qint64> asInteger(const QVariant& v)
{
    if (kindOf(v) == ValueKind::integer) return v.toLongLong();
    return std::nullopt;
}
// An integer is not widened: a stored 3 gives nothing, a stored 3.0 gives 3.0.
std::optional<double> asDouble(const QVariant& v)
{
    if (kindOf(v) == ValueKind::real) return v.toDouble();
    return std::nullopt;
}
std::optional<QString> asString(const QVariant& v)
{
    if (kindOf(v) == ValueKind::string) return v.toString();
    return std::nullopt;
}
std::optional<QDateTime> asDate(const QVariant& v)
{
    if (kindOf(v) == ValueKind::date) return v.toDateTime();
    return std::nullopt;
}
std::optional<QByteArray> asData(const QVariant& v)
{
    if (kindOf(v) == ValueKind::data) return v.toByteArray();
    return std::nullopt;
}
std::optional<QVariantList> asArray(const QVariant& v)
{
    if (kindOf(v) == ValueKind::array) return v.toList();
    return std::nullopt;
}
std::optional<QVariantMap> asDictionary(const QVariant& v)
{
    if (kindOf(v) == ValueKind::dictionary) return v.toMap();
    return std::nullopt;
}

} // namespace platform
