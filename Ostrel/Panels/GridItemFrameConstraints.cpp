/*
 * Converts the grid step and the four size limits to JSON and back. Reading goes from text through
 * the shared record helper to decode(), which gathers failures in one decoder and builds a record
 * only when there are none. The grid step has its own decoding function, whose error is carried
 * over into that decoder.
 */
#include "Ostrel/Panels/GridItemFrameConstraints.h"

#include "Ostrel/Foundation/KeyedJsonDecoder.h"
#include "Ostrel/Panels/GridItemRecordJson.h"

#include <QJsonDocument>

namespace ostrel {

GridItemFrameConstraints::GridItemFrameConstraints(GridResolution gridResolution, double minWidth, double maxWidth, double minHeight, double maxHeight)
    : m_gridResolution(gridResolution), m_minWidth(minWidth), m_maxWidth(maxWidth), m_minHeight(minHeight), m_maxHeight(maxHeight)
{
}

QJsonObject GridItemFrameConstraints::encode() const
{
    // The ostrel:: prefix is needed: inside this class a plain encode would find the member
    // function, which takes no argument, and hide the free one.
    return {{QStringLiteral("gridResolution"), ostrel::encode(m_gridResolution)}, {QStringLiteral("minWidth"), m_minWidth},
        {QStringLiteral("maxWidth"), m_maxWidth}, {QStringLiteral("minHeight"), m_minHeight}, {QStringLiteral("maxHeight"), m_maxHeight}};
}

std::optional<GridItemFrameConstraints> GridItemFrameConstraints::decode(const QJsonValue& value, const QString& codingPath, QString* error)
{
    KeyedJsonDecoder decoder(value, codingPath, QStringLiteral("GridItemFrameConstraints"));
    std::optional<GridResolution> resolution;
    const QJsonValue resolutionValue = decoder.required(QStringLiteral("gridResolution"));
    // The step is decoded only when its key could be read, so an earlier failure is not followed
    // by a second one about the same value.
    if (decoder.ok()) {
        const GridResolutionDecoding decoded = decodeGridResolution(resolutionValue, decoder.pathOf(QStringLiteral("gridResolution")).split(u'.'));
        resolution = decoded.value;
        // Passing the error to the decoder makes the ok() test below return before the empty
        // resolution is dereferenced. The path is split for the call and joined again here, so the
        // message keeps the dotted form.
        if (!resolution && decoded.error) decoder.fail(decoded.error->codingPath.join(u'.') + QStringLiteral(": ") + decoded.error->debugDescription);
    }
    const double minWidth = decoder.decodeDouble(QStringLiteral("minWidth"));
    const double maxWidth = decoder.decodeDouble(QStringLiteral("maxWidth"));
    const double minHeight = decoder.decodeDouble(QStringLiteral("minHeight"));
    const double maxHeight = decoder.decodeDouble(QStringLiteral("maxHeight"));
    if (!decoder.ok()) {
        if (error) *error = decoder.error();
        return std::nullopt;
    }
    return GridItemFrameConstraints(*resolution, minWidth, maxWidth, minHeight, maxHeight);
}

std::optional<GridItemFrameConstraints> GridItemFrameConstraints::fromJson(const QByteArray& json)
{
    std::optional<GridItemFrameConstraints> constraints;
    decodeGridItemRecordJson(json, "GridItemFrameConstraints", [&](const QJsonValue& value, QString* error) {
        // decode() writes its reason into the helper's error string, which the helper logs when
        // this lambda returns false.
        constraints = decode(value, {}, error);
        return constraints.has_value();
    });
    return constraints;
}

QByteArray GridItemFrameConstraints::toJson() const { return QJsonDocument(encode()).toJson(QJsonDocument::Compact); }

} // namespace ostrel
