#pragma once
// The value kinds a defaults store keeps apart: Bool, integer, double, string,
// date, data, array and dictionary. Values travel as QVariant of exactly one of
// the meta types below; typed JSON ({"integer": 5}, {"date": "..."}) keeps the
// kinds distinct on disk while staying readable.
#include <QDateTime>
#include <QJsonValue>
#include <QVariant>
#include <optional>

namespace platform {

enum class ValueKind { none, boolean, integer, real, string, date, data, array, dictionary };

ValueKind kindOf(const QVariant& value);
// Brings a value into one of the stored kinds (int -> qint64, float -> double,
// QStringList -> list of strings, QDate/QTime refused); an unsupported value gives an invalid QVariant.
QVariant normalized(const QVariant& value);

// The stored text of a date, which reads back as the same point in time: in UTC, or in
// the date's own offset where the UTC form falls outside the years 0 to 9999. Nothing
// for a date that has no such text (normalized() refuses it).
std::optional<QString> storedDateText(const QDateTime& date);

// JSON null when the value, or a value inside it, has no stored form.
QJsonValue encodeTyped(const QVariant& value);
// Invalid QVariant when the JSON is not a typed value.
QVariant decodeTyped(const QJsonValue& json);

// The platform's text-to-Bool rule: after white space, a sign and leading
// zeros, true when the text begins with Y, y, T, t or a digit 1 to 9.
bool textBoolValue(const QString& text);
// The stores' bool(forKey:): a Boolean as is, a number when not zero, a text by textBoolValue,
// anything else false.
bool coercedBool(const QVariant& value);

// A real number as an integer, toward zero: NaN gives 0, and a number beyond the
// 64-bit range its nearest end (a plain cast of either is undefined).
qint64 integerFromReal(double value);

// Strict reads: the value only when it is of that kind.
std::optional<bool> asBool(const QVariant& value);
std::optional<qint64> asInteger(const QVariant& value);
std::optional<double> asDouble(const QVariant& value);
std::optional<QString> asString(const QVariant& value);
std::optional<QDateTime> asDate(const QVariant& value);
std::optional<QByteArray> asData(const QVariant& value);
std::optional<QVariantList> asArray(const QVariant& value);
std::optional<QVariantMap> asDictionary(const QVariant& value);

} // namespace platform
