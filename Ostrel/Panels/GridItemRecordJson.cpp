/*
 * Parses JSON text, lets the caller's function decode the resulting object, and logs one error
 * line for whichever of these stages fails.
 */
#include "Ostrel/Panels/GridItemRecordJson.h"

#include "Platform/Log.h"

#include <QJsonObject>
#include <QJsonParseError>

namespace ostrel {

bool decodeGridItemRecordJson(const QByteArray& json, const char* recordName, const std::function<bool(const QJsonValue&, QString*)>& decode)
{
    static const platform::Logger log(platform::subsystem::framework, "GridItemFrame");
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    QString error;
    // The parse error is tested first because a failed parse also leaves no object and would be
    // reported as the wrong kind. Text such as [1] parses but stops at the object test; a false
    // from decode falls through to the log with the reason it wrote.
    if (parseError.error != QJsonParseError::NoError)
        error = QStringLiteral("malformed JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
    else if (!document.isObject())
        error = QStringLiteral("expected an object");
    else if (decode(QJsonValue(document.object()), &error))
        return true;
    log.error(platform::fmt("%s not decoded: %s", QString::fromLatin1(recordName), error));
    return false;
}

} // namespace ostrel
