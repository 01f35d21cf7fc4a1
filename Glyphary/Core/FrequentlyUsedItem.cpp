/*
 * Converts the list of copied entities and their counts to and from stored JSON, logging what it
 * cannot handle. The two directions differ in strictness: encode gives up on the whole list at the
 * first bad text, while decode drops bad elements and keeps the rest.
 */
#include "Glyphary/Core/FrequentlyUsedItem.h"

#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/Log.h"
#include "Platform/Utf8.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace glyphary {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::application, "FrequentlyUsedItem");
    return log;
}
} // namespace

std::optional<QByteArray> FrequentlyUsedItem::encode(const QList<FrequentlyUsedItem>& items)
{
    QByteArray out("[");
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Texts are escaped by the helper, which gives nothing for invalid Unicode. Returning at
        // once means no partial list reaches the caller.
        const auto literal = ostrel::jsonStringLiteral(items[i].joinedUnicodes);
        if (!literal) {
            logger().error(platform::fmt("%s", QStringLiteral("Unable to encode index %1: the text is not valid Unicode.").arg(i)));
            return std::nullopt;
        }
        if (i > 0) out += ',';
        out += "{\"joinedUnicodes\":" + *literal + ",\"count\":" + QByteArray::number(items[i].count) + "}";
    }
    out += ']';
    return out;
}

std::optional<QList<FrequentlyUsedItem>> FrequentlyUsedItem::decode(const std::optional<QByteArray>& data)
{
    // Absent data gives nothing without a log line, unlike data that cannot be parsed.
    if (!data) return std::nullopt;
    QJsonParseError parseError{};
    const QJsonDocument document = platform::parsedJson(*data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
        logger().error(platform::fmt("%s", QStringLiteral("The data couldn't be read because it isn't in the correct format.")));
        return std::nullopt;
    }
    QList<FrequentlyUsedItem> items;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // A non-object element becomes an empty object here, so the lookups below are harmless and
        // the validity test rejects it.
        const QJsonObject object = array.at(i).toObject();
        const QJsonValue joined = object.value("joinedUnicodes");
        const QJsonValue count = object.value("count");
        // The count must be a whole number, so 3.5 is left out. The bound of 9.2e18 lies just
        // under 2^63, about 9.223e18, which keeps the later cast to qint64 in range.
        const double number = count.toDouble(NAN);
        // A text with an unpaired surrogate ("\ud800") is none: encode() could not write it back.
        const bool valid = array.at(i).isObject() && joined.isString() && !platform::hasUnpairedSurrogate(joined.toString())
            && count.isDouble() && number == std::floor(number) && std::fabs(number) < 9.2e18;
        if (!valid) {
            logger().error(platform::fmt("%s", QStringLiteral("Left out index %1: it needs a text \"joinedUnicodes\" and an integer \"count\".").arg(i)));
            continue;
        }
        // Kept elements move up to close the gaps, so an index in the log refers to the stored
        // array, not to this list.
        items.append({joined.toString(), static_cast<qint64>(number)});
    }
    return items;
}

} // namespace glyphary
