#pragma once
// An identified gradient: a list of colours and the edge or corner it starts
// from, built from one of the seventeen named colour sets or from any
// colours. Its linear gradient runs from the named edge or corner to the
// opposite one, the first colour at the start, the stops evenly spaced. An
// empty colour list draws nothing.
#include "Ostrel/Style/Color.h"

#include <QLinearGradient>
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

class QPainter;

namespace ostrel {

class UUIDGradient {
public:
    enum class GradientColorSet { agate, blue, lava, lemon, lime, neonblue, pink, purple, red, turquoise,
        dawn, mavericks, avocado, northernLight, sunset, eighties, noon };
    enum class GradientDirection { top, topTrailing, trailing, bottomTrailing, bottom, bottomLeading, leading, topLeading };

    static QList<GradientColorSet> allColorSets();
    static QList<GradientDirection> allDirections();
    static std::optional<GradientColorSet> colorSetFromRawValue(int rawValue);
    static std::optional<GradientDirection> directionFromRawValue(int rawValue);
    static QList<Color> colors(GradientColorSet set);
    // Unit points of a left-to-right layout, y downward.
    static QPointF startPoint(GradientDirection direction);
    static QPointF endPoint(GradientDirection direction);

    UUIDGradient(QList<Color> colors, GradientDirection direction);
    UUIDGradient(GradientColorSet set, GradientDirection direction);

    const QString& identifier() const { return m_identifier; }
    const QList<Color>& colors() const { return m_colors; }
    void setColors(QList<Color> colors) { m_colors = std::move(colors); }
    GradientDirection direction() const { return m_direction; }
    void setDirection(GradientDirection direction) { m_direction = direction; }

    // The gradient over a rectangle; nothing for an empty colour list.
    std::optional<QLinearGradient> linearGradient(const QRectF& rect, const ViewEnvironment& environment) const;
    // Fills the rectangle; draws nothing for an empty colour list.
    void paint(QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) const;

    bool operator==(const UUIDGradient& other) const;

private:
    QString m_identifier;
    QList<Color> m_colors;
    GradientDirection m_direction;
};

size_t qHash(const UUIDGradient& gradient, size_t seed = 0);

} // namespace ostrel
