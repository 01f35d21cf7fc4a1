/*
 * Maps response codes to their raw numbers and back through one table, and writes and reads the
 * small JSON object that stands for an archived intent.
 */
#include "Platform/WidgetConfigIntents.h"

#include "Platform/Utf8.h"

#include "Platform/EnumTable.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace platform {

namespace {
using Code = ConfigIntentResponseCode;
constexpr EnumTable<Code, qint64, 7> responseCodes{{
    {Code::unspecified, 0},
    {Code::ready, 1},
    {Code::continueInApp, 2},
    {Code::inProgress, 3},
    {Code::success, 4},
    {Code::failure, 5},
    {Code::failureRequiringAppLaunch, 6},
}};
static_assert(isComplete(responseCodes));
} // namespace

std::optional<ConfigIntentResponseCode> configIntentResponseCodeFromRawValue(qint64 rawValue)
{
    return caseWithRawValueIn(responseCodes, rawValue);
}

qint64 rawValue(ConfigIntentResponseCode code) { return rawValueIn(responseCodes, code); }

QByteArray archiveConfigIntent(const QString& className)
{
    return QJsonDocument(QJsonObject{{"class", className}}).toJson(QJsonDocument::Compact);
}

std::optional<QString> unarchivedConfigIntentClassName(const QByteArray& archive)
{
    const QJsonDocument document = platform::parsedJson(archive);
    // object() is empty for a failed parse or a non-object document, so this lookup is harmless
    // before the checks below. Bad JSON, an array and a non-text name all give nothing.
    const QJsonValue name = document.object().value("class");
    if (!document.isObject() || !name.isString()) return std::nullopt;
    return name.toString();
}

} // namespace platform
