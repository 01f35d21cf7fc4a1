/*
 * Keeps the facts about each case in one table: raw value, localization key and menu image come
 * from its row, while the reverse lookup and the list of cases walk the same rows. Drawing is
 * separate: path picks a builder by case and asks cornerRadius for the radius, except for the
 * capsule, which works out its own. JSON values pass through encode and decode, which add type and
 * range checks around the table.
 */
#include "Ostrel/Style/MultiShape.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/PathShapes.h"
#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/SymbolIcons.h"

#include <cmath>

namespace ostrel {
namespace {
using Type = MultiShape::MultiShapeType;

struct Row {
    Type type;
    int rawValue;
    const char* key;
    const char* menuImage;
};

// Declaration order, with the raw values that are stored.
constexpr Row kRows[] = {
    {Type::ellipse, 0, "ellipse", "menu-image-shape-ellipse"},
    {Type::rectangle, 1, "rectangle", "menu-image-shape-rectangle"},
    {Type::roundedRectangle, 3, "rounded_rectangle", "menu-image-shape-rounded-rectangle"},
    {Type::heavilyRoundedRectangle, 7, "heavily_rounded_rectangle", "menu-image-shape-rounded-rectangle-secondary"},
    {Type::squircle, 4, "squircle", "menu-image-shape-squircle"},
    {Type::rhombus, 5, "rhombus", "menu-image-shape-rhombus"},
    {Type::hexagon, 6, "hexagon", "menu-image-shape-hexagon"},
    {Type::octagon, 8, "octagon", "menu-image-shape-octagon"},
    {Type::capsule, 9, "capsule", "app"},
};

// Falls back to the ellipse row when no row matches, so the reference is valid for any value. A
// new case needs its own row, or it would be stored as 0 like the ellipse.
const Row& row(Type type)
{
    for (const Row& r : kRows)
        if (r.type == type) return r;
    return kRows[0];
}
} // namespace

int MultiShape::rawValue(Type type) { return row(type).rawValue; }

std::optional<Type> MultiShape::typeFromRawValue(int raw)
{
    // A number without a row, such as 2, gives no value here, unlike the fallback in row.
    for (const Row& r : kRows)
        if (r.rawValue == raw) return r.type;
    return std::nullopt;
}

QList<Type> MultiShape::allCases()
{
    QList<Type> cases;
    for (const Row& r : kRows) cases << r.type;
    return cases;
}

QString MultiShape::localizationKey(Type type) { return QString::fromLatin1(row(type).key); }
QString MultiShape::localizedName(Type type) { return localized(localizationKey(type)); }
QString MultiShape::menuImageName(Type type) { return QString::fromLatin1(row(type).menuImage); }

QIcon MultiShape::menuImage(Type type)
{
    // The capsule's name is a symbol, not an image asset, so it has to be looked up in the other
    // icon source.
    if (type == Type::capsule) return SymbolIcons::icon(menuImageName(type));
    return ImageAssets::icon(menuImageName(type));
}

double MultiShape::cornerRadius(Type type, const QSizeF& size)
{
    // The shorter side sets the scale: in 200 x 100 the squircle gets 38 and the octagon 100 *
    // 0.125 * 0.94 = 11.75.
    const double side = std::min(size.width(), size.height());
    switch (type) {
    case Type::roundedRectangle: return side * 0.04;
    case Type::heavilyRoundedRectangle: return side * 0.13;
    case Type::squircle: return side * 0.38;
    case Type::rhombus: return side * 0.25 * 0.94;
    case Type::hexagon: return side / 6 * 0.94;
    case Type::octagon: return side * 0.125 * 0.94;
    case Type::ellipse:
    case Type::rectangle:
    case Type::capsule: return 0;
    }
    return 0;
}

QPainterPath MultiShape::path(const QRectF& rect) const
{
    QPainterPath path;
    switch (m_type) {
    case Type::ellipse: path.addEllipse(rect); return path;
    case Type::rectangle: path.addRect(rect); return path;
    case Type::roundedRectangle:
    case Type::heavilyRoundedRectangle:
    case Type::squircle: return roundedRectPath(rect, cornerRadius(m_type, rect.size()));
    case Type::rhombus: return polygon(rect, cornerRadius(m_type, rect.size()), 4);
    case Type::hexagon: return polygon(rect, cornerRadius(m_type, rect.size()), 6);
    case Type::octagon: return polygon(rect, cornerRadius(m_type, rect.size()), 8);
    // Half the shorter side turns the short ends into half rounds (100 x 40 gives 20).
    // cornerRadius returns 0 for this case and can't be used here.
    case Type::capsule: return roundedRectPath(rect, std::min(rect.width(), rect.height()) / 2);
    }
    return path;
}

MultiShapeInsettable MultiShape::inset(double amount) const { return {*this, amount}; }

QJsonValue MultiShape::encode(Type type) { return rawValue(type); }

std::optional<Type> MultiShape::decode(const QJsonValue& value)
{
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // These checks must come before the cast, because converting a double outside the range of int
    // is undefined. 3.0 passes and becomes roundedRectangle; 3.5 is refused.
    if (!std::isfinite(number) || number != std::floor(number) || std::abs(number) > 1e6) return std::nullopt;
    return typeFromRawValue(int(number));
}

QPainterPath MultiShapeInsettable::path(const QRectF& rect) const
{
    // The radius follows the reduced rectangle: a squircle in 100 x 60 inset by 10 is built in 80
    // x 40, with radius 15.2 instead of 22.8.
    return m_base.path(rect.adjusted(m_amount, m_amount, -m_amount, -m_amount));
}

} // namespace ostrel
