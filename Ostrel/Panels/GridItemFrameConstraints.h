#pragma once
// The grid step and the size limits of a freely placed grid item, stored as
// {"gridResolution": {"x10": {}}, "minWidth": 40, "maxWidth": 200, ...}. The
// values are taken as they come (a minimum above its maximum included); equal
// limits of one axis mean that axis cannot be resized.
#include "Ostrel/Style/GridResolution.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

namespace ostrel {

class GridItemFrameConstraints {
public:
    GridItemFrameConstraints(GridResolution gridResolution, double minWidth, double maxWidth, double minHeight, double maxHeight);

    GridResolution gridResolution() const { return m_gridResolution; }
    double minWidth() const { return m_minWidth; }
    double maxWidth() const { return m_maxWidth; }
    double minHeight() const { return m_minHeight; }
    double maxHeight() const { return m_maxHeight; }

    QJsonObject encode() const;
    static std::optional<GridItemFrameConstraints> decode(const QJsonValue& value, const QString& codingPath = {}, QString* error = nullptr);
    static std::optional<GridItemFrameConstraints> fromJson(const QByteArray& json);
    QByteArray toJson() const;

private:
    GridResolution m_gridResolution;
    double m_minWidth;
    double m_maxWidth;
    double m_minHeight;
    double m_maxHeight;
};

} // namespace ostrel
