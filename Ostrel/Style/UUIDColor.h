#pragma once
// A colour with a stable text identity, so that lists of colours can be
// edited and told apart even when two entries hold the same colour. Equality
// and hashing use the identifier alone.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/HexColor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

// A new identifier: a random UUID in upper case, 36 characters.
QString newUpperCaseIdentifier();

class UUIDColor {
public:
    // Without an identifier a new one is made; a given one is kept as it is, also when empty.
    explicit UUIDColor(Color color, std::optional<QString> identifier = std::nullopt);
    UUIDColor(HexColor hexColor, std::optional<QString> identifier = std::nullopt);

    const QString& identifier() const { return m_identifier; }
    const Color& color() const { return m_color; }
    void setColor(const Color& color) { m_color = color; }

    UUIDColor makeDuplicate() const;
    // The colour (as drawn in the default environment) in its stored form.
    std::optional<QByteArray> nsColorData() const;

    bool operator==(const UUIDColor& other) const { return m_identifier == other.m_identifier; }

private:
    QString m_identifier;
    Color m_color;
};

size_t qHash(const UUIDColor& color, size_t seed = 0);
// The colours of the entries in list order.
QList<Color> colorList(const QList<UUIDColor>& list);
// Skips the entries whose colour cannot be stored.
QList<QByteArray> nsColorsData(const QList<UUIDColor>& list);

} // namespace ostrel
