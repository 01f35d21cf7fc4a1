#pragma once
// One shape for any of nine outlines, chosen by a small enumeration that is
// stored as its integer raw value (not its position: no case is 2), offered
// in menus with an image and a localized name, and drawn. Insetting it gives a
// companion shape drawing the same outline in a smaller rectangle; insetting
// that again adds the amount less half a point.

#include <QIcon>
#include <QJsonValue>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <optional>

namespace ostrel {

class MultiShapeInsettable;

class MultiShape {
public:
    enum class MultiShapeType { ellipse, rectangle, roundedRectangle, heavilyRoundedRectangle, squircle, rhombus, hexagon, octagon, capsule };

    explicit MultiShape(MultiShapeType type) : m_type(type) {}
    MultiShapeType type() const { return m_type; }
    QPainterPath path(const QRectF& rect) const;
    MultiShapeInsettable inset(double amount) const;

    static int rawValue(MultiShapeType type);
    static std::optional<MultiShapeType> typeFromRawValue(int rawValue);
    static QList<MultiShapeType> allCases();
    static QString localizationKey(MultiShapeType type);
    static QString localizedName(MultiShapeType type);
    // The menu image's asset name; the capsule uses the symbol "app" instead.
    static QString menuImageName(MultiShapeType type);
    static QIcon menuImage(MultiShapeType type);
    // The corner radius of the rounded and polygonal outlines in a rectangle; 0 for the others.
    static double cornerRadius(MultiShapeType type, const QSizeF& size);

    static QJsonValue encode(MultiShapeType type);
    // Only a whole number of the table decodes.
    static std::optional<MultiShapeType> decode(const QJsonValue& value);

private:
    MultiShapeType m_type;
};

class MultiShapeInsettable {
public:
    MultiShapeInsettable(MultiShape base, double amount) : m_base(base), m_amount(amount) {}
    QPainterPath path(const QRectF& rect) const;
    MultiShapeInsettable inset(double amount) const { return {m_base, m_amount + amount - 0.5}; }
    MultiShape base() const { return m_base; }
    double amount() const { return m_amount; }

private:
    MultiShape m_base;
    double m_amount;
};

} // namespace ostrel
