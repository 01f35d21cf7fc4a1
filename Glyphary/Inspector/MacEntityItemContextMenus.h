#pragma once
// The copy menus of an entity: the general one (symbol, code points, decimals,
// HTML entities, Swift literal, UTF encodings, as the display switches choose)
// and the SF Symbols one (symbol, name and the three code snippets, then a
// separator). Each command copies through copyInspectorValue. Menu texts are
// escaped so that an "&" in a value shows as itself.
#include <QList>
#include <QString>

class QMenu;

namespace tamsel {
class Tamsel;
}

namespace glyphary {

class DisplayedEntityValuesModel;
class EntityItem;
class Model;

struct MacEntityItemContextMenuEntry {
    QString title;  // the localised title followed by one space
    QString shown;  // the value as the menu shows it
    QString copied; // what the command copies
    bool operator==(const MacEntityItemContextMenuEntry&) const = default;
};

class MacEntityItemGeneralContextMenu {
public:
    static QList<MacEntityItemContextMenuEntry> entries(const EntityItem& item, const DisplayedEntityValuesModel& switches);
    static void populate(QMenu& menu, const EntityItem& item, Model& model, tamsel::Tamsel* tamsel, const DisplayedEntityValuesModel& switches);
};

class MacEntityItemSFSymbolsContextMenu {
public:
    // Empty without an SF Symbol name.
    static QList<MacEntityItemContextMenuEntry> entries(const EntityItem& item);
    // Adds the entries and the closing separator (nothing for an entity without an SF Symbol name).
    static void populate(QMenu& menu, const EntityItem& item, Model& model, tamsel::Tamsel* tamsel);
};

// A menu text shown as it is: every "&" doubled.
QString menuText(const QString& text);

} // namespace glyphary
