#pragma once
// JSON text to a grid item record and back: malformed text and records that
// do not decode are logged and give nothing.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <functional>

namespace ostrel {

// Parses the text and hands its value to decode; false (logged under the record's name) on any failure.
bool decodeGridItemRecordJson(const QByteArray& json, const char* recordName, const std::function<bool(const QJsonValue&, QString*)>& decode);

} // namespace ostrel
