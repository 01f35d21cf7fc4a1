/*
 * Turns an entity's values into copy commands on a QMenu. Each menu class first builds a plain
 * list of title, shown text and copied text in entries(), and its populate() hands that list to
 * add(), which creates one action per entry. Both classes share the helpers that decode stored
 * string arrays, localise titles and escape "&". An entry whose value is absent is left out.
 */
#include "Glyphary/Inspector/MacEntityItemContextMenus.h"

#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/EntityItem.h"
#include "Glyphary/Inspector/CopyInspectorValue.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/StringCoding.h"

#include <QMenu>

namespace glyphary {
namespace {

// Absent data and data that cannot be decoded both come back as nullopt, so callers skip either
// case with one test.
std::optional<QStringList> decoded(const std::optional<QByteArray>& data)
{
    return data ? ostrel::stringArrayFrom(*data) : std::nullopt;
}

QString title(const char* key) { return ostrel::localized(QString::fromLatin1(key)) + QLatin1Char(' '); }

MacEntityItemContextMenuEntry entry(const char* key, const QString& value) { return {title(key), value, value}; }

// The actions hold their own copies of the text and the item, but only a reference to the model
// and a raw tamsel pointer, so both must outlive the menu. With the menu as the connection's
// context, the connections end when it is destroyed.
void add(QMenu& menu, const QList<MacEntityItemContextMenuEntry>& entries, const EntityItem& item, Model& model, tamsel::Tamsel* tamsel)
{
    for (const auto& e : entries) {
        QAction* action = menu.addAction(menuText(e.title + e.shown));
        QObject::connect(action, &QAction::triggered, &menu, [copied = e.copied, item, &model, tamsel] { copyInspectorValue(copied, model, tamsel, item); });
    }
}

} // namespace

QString menuText(const QString& text)
{
    // Qt reads a single "&" in an action text as a mnemonic marker and does not draw it, so "R&D"
    // has to become "R&&D". Only the shown text goes through here; the copied one stays unescaped.
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QList<MacEntityItemContextMenuEntry> MacEntityItemGeneralContextMenu::entries(const EntityItem& item, const DisplayedEntityValuesModel& s)
{
    QList<MacEntityItemContextMenuEntry> result;
    const auto sfSymbolName = item.sfSymbolName();
    const bool isSymbol = sfSymbolName && !sfSymbolName->isEmpty();
    // With an SF Symbol name present, the symbol entry is left to the SF Symbols menu, which adds
    // it itself.
    if (s.displaysSymbol() && item.symbol() && !isSymbol) result << entry("copy_symbol", *item.symbol());
    if (s.displaysUnicodes() && item.joinedUnicodes()) {
        const auto unicodes = decoded(item.unicodesData());
        // The decoded list only picks between the singular and plural title; the value is the
        // joined text. A list that fails to decode gives the singular.
        result << entry(unicodes && unicodes->size() > 1 ? "copy_unicodes" : "copy_unicode", *item.joinedUnicodes());
    }
    if (s.displaysDecimals())
        if (const auto d = decoded(item.decimalsData())) result << entry(d->size() > 1 ? "copy_decimals" : "copy_decimal", d->join(QLatin1Char(' ')));
    // HTML and Swift pieces are joined without a separator, decimals and UTF values with a space.
    if (s.displaysHTMLHexs())
        if (const auto d = decoded(item.htmlHexsData())) result << entry("copy_html_hex", d->join(QString()));
    if (s.displaysHTMLDecimals())
        if (const auto d = decoded(item.htmlDecimalsData())) result << entry(d->size() > 1 ? "copy_html_decimals" : "copy_html_decimal", d->join(QString()));
    // Only the first name is offered; the emptiness test comes first because first() needs a
    // non-empty list.
    if (s.displaysHTMLNames())
        if (const auto d = decoded(item.htmlEntitiesData()); d && !d->isEmpty()) result << entry("copy_html_name", d->first());
    if (s.displaysSwifts())
        if (const auto d = decoded(item.swiftsData())) result << entry("copy_swift_code", d->join(QString()));
    if (s.displaysUTF8Encodings())
        if (const auto d = decoded(item.utf8ValuesData())) result << entry("copy_utf8", d->join(QLatin1Char(' ')));
    if (s.displaysUTF16Encodings())
        if (const auto d = decoded(item.utf16ValuesData())) result << entry("copy_utf16", d->join(QLatin1Char(' ')));
    if (s.displaysUTF32Encodings())
        if (const auto d = decoded(item.utf32ValuesData())) result << entry("copy_utf32", d->join(QLatin1Char(' ')));
    return result;
}

void MacEntityItemGeneralContextMenu::populate(QMenu& menu, const EntityItem& item, Model& model, tamsel::Tamsel* tamsel, const DisplayedEntityValuesModel& switches)
{
    add(menu, entries(item, switches), item, model, tamsel);
}

QList<MacEntityItemContextMenuEntry> MacEntityItemSFSymbolsContextMenu::entries(const EntityItem& item)
{
    const auto name = item.sfSymbolName();
    if (!name || name->isEmpty()) return {};
    QList<MacEntityItemContextMenuEntry> result;
    if (item.symbol()) result << entry("copy_symbol", *item.symbol());
    result << entry("copy_symbol_name", *name);
    if (const auto s = item.swiftUIImageCodeSnippet()) result << entry("copy_swiftui", *s);
    if (const auto s = item.uiImageCodeSnippet()) result << entry("copy_uiimage", *s);
    // Both texts are required, as the menu shows the label while the command copies the full
    // snippet.
    if (const auto full = item.nsImageCodeSnippet(), label = item.nsImageCodeSnippetLabel(); full && label)
        result << MacEntityItemContextMenuEntry{title("copy_nsimage"), *label, *full};
    return result;
}

void MacEntityItemSFSymbolsContextMenu::populate(QMenu& menu, const EntityItem& item, Model& model, tamsel::Tamsel* tamsel)
{
    const auto list = entries(item);
    // Returning here keeps a lone separator out of the menu.
    if (list.isEmpty()) return;
    add(menu, list, item, model, tamsel);
    menu.addSeparator();
}

} // namespace glyphary
