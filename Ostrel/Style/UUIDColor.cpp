/*
 * Pairs colours with text identities and turns lists of such pairs into plain colours or stored
 * colour data, in list order.
 */
#include "Ostrel/Style/UUIDColor.h"

#include <QHashFunctions>
#include <QUuid>

namespace ostrel {

QString newUpperCaseIdentifier() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

UUIDColor::UUIDColor(Color color, std::optional<QString> identifier)
    : m_identifier(identifier ? *identifier : newUpperCaseIdentifier()), m_color(std::move(color))
{
}

UUIDColor::UUIDColor(HexColor hexColor, std::optional<QString> identifier) : UUIDColor(ostrel::color(hexColor), std::move(identifier)) {}

// Passing the colour alone makes the constructor generate a new identifier, so the copy compares
// unequal to its source.
UUIDColor UUIDColor::makeDuplicate() const { return UUIDColor(m_color); }

std::optional<QByteArray> UUIDColor::nsColorData() const { return colorData(m_color.resolve(resolveEnvironment(nullptr))); }

size_t qHash(const UUIDColor& color, size_t seed) { return ::qHash(color.identifier(), seed); }

QList<Color> colorList(const QList<UUIDColor>& list)
{
    QList<Color> out;
    for (const auto& c : list) out << c.color();
    return out;
}

QList<QByteArray> nsColorsData(const QList<UUIDColor>& list)
{
    QList<QByteArray> out;
    // A colour without stored data adds nothing, so positions in the result can shift against the
    // input list.
    for (const auto& c : list)
        if (const auto data = c.nsColorData()) out << *data;
    return out;
}

} // namespace ostrel
