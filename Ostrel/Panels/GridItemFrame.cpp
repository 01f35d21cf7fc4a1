/*
 * Turns an item's width, height and location into a JSON object and back, with the text forms
 * built on the object forms and a failed read giving no frame.
 */
#include "Ostrel/Panels/GridItemFrame.h"

#include "Ostrel/Foundation/KeyedJsonDecoder.h"
#include "Ostrel/Panels/GridItemRecordJson.h"

#include <QJsonDocument>

namespace ostrel {

GridItemFrame::GridItemFrame(double width, double height, QPointF location) : m_width(width), m_height(height), m_location(location) {}

QJsonObject GridItemFrame::encode() const
{
    return {{QStringLiteral("width"), m_width}, {QStringLiteral("height"), m_height},
        {QStringLiteral("location"), KeyedJsonDecoder::encodePoint(m_location)}};
}

std::optional<GridItemFrame> GridItemFrame::decode(const QJsonValue& value, const QString& codingPath, QString* error)
{
    KeyedJsonDecoder decoder(value, codingPath, QStringLiteral("GridItemFrame"));
    const double width = decoder.decodeDouble(QStringLiteral("width"));
    const double height = decoder.decodeDouble(QStringLiteral("height"));
    const QPointF location = decoder.decodePoint(QStringLiteral("location"));
    // The reads above run without checks in between, so the values may be used only after this
    // single test.
    if (!decoder.ok()) {
        if (error) *error = decoder.error();
        return std::nullopt;
    }
    return GridItemFrame(width, height, location);
}

std::optional<GridItemFrame> GridItemFrame::fromJson(const QByteArray& json)
{
    std::optional<GridItemFrame> frame;
    // The lambda fills frame by reference, and its result only tells the helper whether to log.
    // Text that does not parse never reaches it, so frame stays empty and the helper's own result
    // is not needed.
    decodeGridItemRecordJson(json, "GridItemFrame", [&](const QJsonValue& value, QString* error) {
        frame = decode(value, {}, error);
        return frame.has_value();
    });
    return frame;
}

QByteArray GridItemFrame::toJson() const { return QJsonDocument(encode()).toJson(QJsonDocument::Compact); }

} // namespace ostrel
