#pragma once
// Reads the members of one JSON object the way a keyed decoder does: every
// key asked for is required, a missing key, a null or a value of another type
// ends decoding with the first such error (its coding path included), and
// members nobody asks for are ignored.
#include <QJsonObject>
#include <QJsonValue>
#include <QPointF>
#include <QString>

namespace ostrel {

class KeyedJsonDecoder {
public:
    // value must be an object; anything else is the first error. typeName names the decoded type in messages.
    KeyedJsonDecoder(const QJsonValue& value, QString codingPath, QString typeName);

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QJsonObject object() const { return m_object; }
    QString codingPath() const { return m_codingPath; }
    // The coding path of a member ("constraints.minWidth").
    QString pathOf(const QString& key) const;

    // Each returns 0 (or a null value) once decoding has failed; only the first error is kept.
    QJsonValue required(const QString& key);
    double decodeDouble(const QString& key);
    // The standard coded form of a point: an array of at least two numbers, x then y.
    QPointF decodePoint(const QString& key);
    void fail(const QString& message);

    static QString kindName(const QJsonValue& value);
    static QJsonValue encodePoint(QPointF point);

private:
    QJsonObject m_object;
    QString m_codingPath;
    QString m_typeName;
    QString m_error;
};

} // namespace ostrel
