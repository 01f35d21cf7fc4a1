#pragma once
// What the inspector's copy rows show for an entity: for each of the fifteen
// rows its label, the room between label and button, and its buttons (shown
// text, tooltip, copied text), or nothing when the entity lacks the value or
// the row's display switch is off. Labels and values are plain text; the
// widgets never read "&" in them as a mnemonic.
#include <QList>
#include <QString>
#include <optional>

namespace glyphary {

class DisplayedEntityValuesModel;
class EntityItem;

struct InspectorCopyButton {
    QString shown;
    QString tooltip;
    QString copied;
    bool operator==(const InspectorCopyButton&) const = default;
};

struct InspectorCopyRow {
    enum class Kind {
        sfSymbolSymbol, sfSymbolName, sfSymbolSwiftUIImage, sfSymbolUIKitUIImage, sfSymbolAppKitNSImage,
        symbol, unicode, decimal, htmlHex, htmlDecimal, htmlNamed, swift, utf8, utf16, utf32,
    };
    static constexpr int kindCount = 15;

    Kind kind;
    QString label;
    int spacing = 4;
    QList<InspectorCopyButton> buttons;
    // The SF Symbol row shows the symbol's image named by sfSymbolName.
    QString systemImageName;

    // The row type's name ("InspectorUnicodeButtonsRow"; "InspectorSymbolRow" for the symbol row).
    static QString typeName(Kind kind);
    // The row in the values block's order, without looking at the display switches.
    static std::optional<InspectorCopyRow> make(Kind kind, const EntityItem& item);
    // Whether the display switches let the row show (the SF Symbol rows follow none).
    static bool isShown(Kind kind, const DisplayedEntityValuesModel& switches);
    // Every row the entity and the switches give, in order.
    static QList<InspectorCopyRow> rows(const EntityItem& item, const DisplayedEntityValuesModel& switches);
};

// The builder of the decimal, HTML and UTF rows: the strings of a JSON array
// joined with the separator; nothing when the data is missing, no array of
// strings, or joins to nothing.
std::optional<QString> inspectorEncodedValues(const std::optional<QByteArray>& data, const QString& separator);

} // namespace glyphary
