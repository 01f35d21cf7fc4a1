/*
 * Turns a colour list and a direction into a Qt linear gradient for a given rectangle. A named set
 * is expanded into its colours at construction and not remembered, so later steps work on the list
 * alone. Painting asks linearGradient for the stops, resolved in the environment passed in, and
 * fills the rectangle if it gets a gradient. The raw value conversions and the start and end
 * points rely on the order of the enums in the header.
 */
#include "Ostrel/Style/UUIDGradient.h"

#include "Ostrel/Foundation/Geometry/FixedAngle.h"

#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/UUIDColor.h"

#include <QHashFunctions>
#include <QPainter>

namespace ostrel {
namespace {
// Both counts must match the enums in the header, whose values run from 0: agate is 0 and noon is
// 16. An entry added without raising its count would be absent from the lists and refused as a raw
// value.
constexpr int kSetCount = 17;
constexpr int kDirectionCount = 8;
} // namespace

QList<UUIDGradient::GradientColorSet> UUIDGradient::allColorSets()
{
    QList<GradientColorSet> list;
    for (int i = 0; i < kSetCount; ++i) list << GradientColorSet(i);
    return list;
}

QList<UUIDGradient::GradientDirection> UUIDGradient::allDirections()
{
    QList<GradientDirection> list;
    for (int i = 0; i < kDirectionCount; ++i) list << GradientDirection(i);
    return list;
}

std::optional<UUIDGradient::GradientColorSet> UUIDGradient::colorSetFromRawValue(int raw)
{
    if (raw < 0 || raw >= kSetCount) return std::nullopt;
    return GradientColorSet(raw);
}

std::optional<UUIDGradient::GradientDirection> UUIDGradient::directionFromRawValue(int raw)
{
    // Values 0 to 7 pass, so 7 gives topLeading, while 8 and -1 give nothing.
    if (raw < 0 || raw >= kDirectionCount) return std::nullopt;
    return GradientDirection(raw);
}

QList<Color> UUIDGradient::colors(GradientColorSet set)
{
    using namespace colors;
    switch (set) {
    case GradientColorSet::agate: return agateGradientP3();
    case GradientColorSet::blue: return blueGradientP3();
    case GradientColorSet::lava: return lavaGradientP3();
    case GradientColorSet::lemon: return lemonGradientP3();
    case GradientColorSet::lime: return limeGradientP3();
    case GradientColorSet::neonblue: return neonblueGradientP3();
    case GradientColorSet::pink: return pinkGradientP3();
    case GradientColorSet::purple: return purpleGradientP3();
    case GradientColorSet::red: return redGradientP3();
    case GradientColorSet::turquoise: return turquoiseGradientP3();
    case GradientColorSet::dawn: return {purpleP3(), pinkBrightP3()};
    case GradientColorSet::mavericks: return {turquoiseP3(), neonblueDarkP3()};
    case GradientColorSet::avocado: return {limeBrightP3(), lemonP3()};
    case GradientColorSet::northernLight: return {turquoiseBrightP3(), limeBrightP3()};
    case GradientColorSet::sunset: return {lavaBrightP3(), pinkDarkP3()};
    case GradientColorSet::eighties: return {purpleP3(), turquoiseBrightP3()};
    case GradientColorSet::noon: return {blueP3(), purpleP3()};
    }
    return {};
}

// The eight directions run clockwise from the top, as the fixed angles do.
QPointF UUIDGradient::startPoint(GradientDirection direction) { return unitStartPoint(FixedAngle(int(direction))); }

QPointF UUIDGradient::endPoint(GradientDirection direction) { return unitEndPoint(FixedAngle(int(direction))); }

UUIDGradient::UUIDGradient(QList<Color> colors, GradientDirection direction)
    : m_identifier(newUpperCaseIdentifier()), m_colors(std::move(colors)), m_direction(direction)
{
}

UUIDGradient::UUIDGradient(GradientColorSet set, GradientDirection direction) : UUIDGradient(colors(set), direction) {}

std::optional<QLinearGradient> UUIDGradient::linearGradient(const QRectF& rect, const ViewEnvironment& env) const
{
    if (m_colors.isEmpty()) return std::nullopt;
    // Maps unit points into the rectangle: with left 10 and width 200, a unit x of 0.5 becomes
    // 110.
    auto at = [&rect](QPointF unit) { return QPointF(rect.left() + unit.x() * rect.width(), rect.top() + unit.y() * rect.height()); };
    QLinearGradient gradient(at(startPoint(m_direction)), at(endPoint(m_direction)));
    // One colour needs its own branch because the spacing below would divide 0 by 0.
    if (m_colors.size() == 1) {
        const QColor only = m_colors.first().resolve(env);
        gradient.setColorAt(0, only);
        gradient.setColorAt(1, only);
        return gradient;
    }
    // Three colours land at 0, 0.5 and 1.
    for (int i = 0; i < m_colors.size(); ++i) gradient.setColorAt(double(i) / (m_colors.size() - 1), m_colors[i].resolve(env));
    return gradient;
}

void UUIDGradient::paint(QPainter& painter, const QRectF& rect, const ViewEnvironment& env) const
{
    if (const auto gradient = linearGradient(rect, env)) painter.fillRect(rect, *gradient);
}

bool UUIDGradient::operator==(const UUIDGradient& o) const
{
    // The identifier takes part, so two gradients built separately from the same colours differ,
    // while a copy stays equal until one of them is edited.
    return m_identifier == o.m_identifier && m_colors == o.m_colors && m_direction == o.m_direction;
}

// Covers the same fields as equality, with the colours chained in list order. Editing a gradient
// changes these inputs, so one used as a hash key must not be edited in place.
size_t qHash(const UUIDGradient& gradient, size_t seed)
{
    seed = ::qHash(gradient.identifier(), seed);
    seed = ::qHash(gradient.colors().size(), seed);
    for (const Color& c : gradient.colors()) seed = ::qHash(c.description(), seed);
    return ::qHash(int(gradient.direction()), seed);
}

} // namespace ostrel
