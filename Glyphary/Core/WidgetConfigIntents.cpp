/*
 * Checks and converts widget configuration values: a raw number to a response code, and a class
 * name to and from a small JSON archive.
 */
#include "Glyphary/Core/WidgetConfigIntents.h"

#include "Platform/Utf8.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace glyphary {

std::optional<ConfigIntentResponseCode> configIntentResponseCodeFromRawValue(qint64 rawValue)
{
    // Checked before the cast, which would accept 7 or -1 without complaint.
    if (rawValue < 0 || rawValue > 6) return std::nullopt;
    return static_cast<ConfigIntentResponseCode>(rawValue);
}

QByteArray archiveConfigIntent(const QString& className)
{
    return QJsonDocument(QJsonObject{{"class", className}}).toJson(QJsonDocument::Compact);
}

std::optional<QString> unarchivedConfigIntentClassName(const QByteArray& archive)
{
    const QJsonDocument document = platform::parsedJson(archive);
    // A document that is not an object gives an empty object here, so the test can follow.
    const QJsonValue name = document.object().value("class");
    if (!document.isObject() || !name.isString()) return std::nullopt;
    return name.toString();
}

} // namespace glyphary
