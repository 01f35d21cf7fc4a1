/*
 * Each decode call fetches its member through required() and then checks the type itself. Failure
 * is a sticky state held in the error text: once it is set, later lookups return at once with a
 * placeholder. Callers can therefore read several keys in a row and test ok() once, before using
 * any of the values.
 */
#include "Ostrel/Foundation/KeyedJsonDecoder.h"

#include <QJsonArray>

namespace ostrel {

KeyedJsonDecoder::KeyedJsonDecoder(const QJsonValue& value, QString codingPath, QString typeName)
    : m_codingPath(std::move(codingPath)), m_typeName(std::move(typeName))
{
    // The message is built from the members because the parameters have already been moved from.
    if (value.isObject())
        m_object = value.toObject();
    else
        fail(QStringLiteral("type mismatch for %1 at '%2': expected an object, found %3").arg(m_typeName, m_codingPath, kindName(value)));
}

QString KeyedJsonDecoder::pathOf(const QString& key) const { return m_codingPath.isEmpty() ? key : m_codingPath + u'.' + key; }

void KeyedJsonDecoder::fail(const QString& message)
{
    // ok() takes an empty error text for success, so a message must have text to count as a
    // failure.
    if (m_error.isEmpty()) m_error = message;
}

QJsonValue KeyedJsonDecoder::required(const QString& key)
{
    if (!ok()) return {};
    // Tested apart from null so that the two cases get different messages; value() would give
    // Undefined for a missing key.
    if (!m_object.contains(key)) {
        fail(QStringLiteral("key not found: no value for '%1' at '%2'").arg(key, m_codingPath));
        return {};
    }
    const QJsonValue value = m_object.value(key);
    if (value.isNull()) {
        fail(QStringLiteral("value not found: '%1' is null").arg(pathOf(key)));
        return {};
    }
    return value;
}

double KeyedJsonDecoder::decodeDouble(const QString& key)
{
    const QJsonValue value = required(key);
    if (!ok()) return 0;
    if (!value.isDouble()) {
        fail(QStringLiteral("type mismatch at '%1': expected a number, found %2").arg(pathOf(key), kindName(value)));
        return 0;
    }
    return value.toDouble();
}

QPointF KeyedJsonDecoder::decodePoint(const QString& key)
{
    const QJsonValue value = required(key);
    if (!ok()) return {};
    const QJsonArray array = value.toArray();
    // Elements past the second are ignored: [3, 4, 5] gives x 3 and y 4, while [3] fails with
    // "found an array".
    if (!value.isArray() || array.size() < 2 || !array.at(0).isDouble() || !array.at(1).isDouble()) {
        fail(QStringLiteral("type mismatch at '%1': expected an array of two numbers, found %2").arg(pathOf(key), kindName(value)));
        return {};
    }
    return {array.at(0).toDouble(), array.at(1).toDouble()};
}

QString KeyedJsonDecoder::kindName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a Boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    // Undefined is what Qt hands back for an absent member.
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

QJsonValue KeyedJsonDecoder::encodePoint(QPointF point) { return QJsonArray{point.x(), point.y()}; }

} // namespace ostrel
