#pragma once
// The size and place of one freely placed item on a grid canvas, stored as
// {"width": 120, "height": 80, "location": [40, 20]}. Nothing observes it:
// the drag-and-resize coordinator copies its values and keeps the live state.
#include <QByteArray>
#include <QJsonObject>
#include <QPointF>
#include <optional>

namespace ostrel {

class GridItemFrame {
public:
    GridItemFrame(double width, double height, QPointF location);

    double width() const { return m_width; }
    double height() const { return m_height; }
    QPointF location() const { return m_location; }
    void setWidth(double width) { m_width = width; }
    void setHeight(double height) { m_height = height; }
    void setLocation(QPointF location) { m_location = location; }

    QJsonObject encode() const;
    // Every key is required; the first missing, null or mistyped one fails
    // with its reason in *error and no record.
    static std::optional<GridItemFrame> decode(const QJsonValue& value, const QString& codingPath = {}, QString* error = nullptr);
    // JSON text; malformed text or a bad record is logged and gives nothing.
    static std::optional<GridItemFrame> fromJson(const QByteArray& json);
    QByteArray toJson() const;

private:
    double m_width;
    double m_height;
    QPointF m_location;
};

} // namespace ostrel
