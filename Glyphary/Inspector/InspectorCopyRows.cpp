/*
 * Turns an entity into the rows that offer its values for copying. The rows function walks the
 * kinds in enum order, asks isShown about the display switch and then lets make build the row,
 * which comes back empty when the entity has no such value. The small helpers in the anonymous
 * namespace cover the recurring shapes: one button showing what it copies, a joined list of
 * encoded values, and a shortened code snippet. The enum's order is therefore the display order,
 * and it also indexes the table of names.
 */
#include "Glyphary/Inspector/InspectorCopyRows.h"

#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/EntityItem.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/StringCoding.h"

#include <array>

namespace glyphary {
namespace {

using Kind = InspectorCopyRow::Kind;

constexpr int snippetLength = 14;

// Folds an empty string into "no value", so callers have one case to test.
std::optional<QString> present(const std::optional<QString>& text)
{
    if (!text || text->isEmpty()) return std::nullopt;
    return text;
}

// Leaves the image name empty; the SF Symbol row fills it in afterwards.
InspectorCopyRow row(Kind kind, const QString& label, int spacing, QList<InspectorCopyButton> buttons)
{
    return InspectorCopyRow{kind, label, spacing, std::move(buttons), {}};
}

InspectorCopyRow single(Kind kind, const QString& label, int spacing, const QString& value)
{
    return row(kind, label, spacing, {InspectorCopyButton{value, value, value}});
}

// No row at all when the data cannot be read or joins to nothing, so a label never stands beside
// an empty button.
std::optional<InspectorCopyRow> encoded(Kind kind, const QString& label, int spacing, const std::optional<QByteArray>& data, const QString& separator)
{
    const auto joined = inspectorEncodedValues(data, separator);
    if (!joined) return std::nullopt;
    return single(kind, label, spacing, *joined);
}

// Shows a shortened text, puts the full one in the tooltip and copies the third, which may differ:
// the AppKit row shows a label but copies the code. Both values have to be present.
std::optional<InspectorCopyRow> snippet(Kind kind, const QString& label, const std::optional<QString>& shown, const std::optional<QString>& copied)
{
    if (!shown || !copied) return std::nullopt;
    return row(kind, label, 4, {InspectorCopyButton{ostrel::truncated(*shown, snippetLength), *shown, *copied}});
}

QString common(const char* key) { return ostrel::localized(QString::fromLatin1(key)); }

} // namespace

std::optional<QString> inspectorEncodedValues(const std::optional<QByteArray>& data, const QString& separator)
{
    if (!data) return std::nullopt;
    const auto strings = ostrel::stringArrayFrom(*data);
    if (!strings) return std::nullopt;
    // The strings "65" and "66" become "65 66" with a space as separator and "6566" with an empty
    // one. An empty array joins to nothing and is rejected below.
    const QString joined = strings->join(separator);
    if (joined.isEmpty()) return std::nullopt;
    return joined;
}

QString InspectorCopyRow::typeName(Kind kind)
{
    // Indexed by the enum's value, so the names must stay in the order of Kind. Too many names
    // fail to compile, but too few would leave null pointers at the end.
    static const std::array<const char*, kindCount> names{
        "InspectorSFSymbolSymbolRow", "InspectorSFSymbolNameButtonRow", "InspectorSFSymbolSwiftUIImageButtonRow",
        "InspectorSFSymbolUIKitUIImageButtonRow", "InspectorSFSymbolAppKitNSImageButtonRow", "InspectorSymbolRow",
        "InspectorUnicodeButtonsRow", "InspectorDecimalButtonsRow", "InspectorHTMLHexButtonsRow",
        "InspectorHTMLDecimalsButtonsRow", "InspectorHTMLNamedButtonsRow", "InspectorSwiftButtonsRow",
        "InspectorUTF8EncodingButtonsRow", "InspectorUTF16EncodingButtonsRow", "InspectorUTF32EncodingButtonsRow"};
    return QString::fromLatin1(names[std::size_t(kind)]);
}

std::optional<InspectorCopyRow> InspectorCopyRow::make(Kind kind, const EntityItem& item)
{
    if (!item.isValid()) return std::nullopt;
    const auto sfSymbolName = present(item.sfSymbolName());
    const auto symbol = item.symbol();
    switch (kind) {
    case Kind::sfSymbolSymbol: {
        if (!sfSymbolName || !symbol) return std::nullopt;
        // The shown text is empty because the image named below stands in for it; the tooltip and
        // the copied text are the symbol character itself.
        auto r = row(kind, common("symbol"), 4, {InspectorCopyButton{QString(), *symbol, *symbol}});
        r.systemImageName = *sfSymbolName;
        return r;
    }
    case Kind::sfSymbolName:
        if (!sfSymbolName) return std::nullopt;
        return single(kind, common("symbol_name"), 4, *sfSymbolName);
    case Kind::sfSymbolSwiftUIImage:
        return snippet(kind, QStringLiteral("SwiftUI"), item.swiftUIImageCodeSnippet(), item.swiftUIImageCodeSnippet());
    case Kind::sfSymbolUIKitUIImage:
        return snippet(kind, QStringLiteral("UIKit"), item.uiImageCodeSnippet(), item.uiImageCodeSnippet());
    case Kind::sfSymbolAppKitNSImage:
        return snippet(kind, QStringLiteral("AppKit"), item.nsImageCodeSnippetLabel(), item.nsImageCodeSnippet());
    case Kind::symbol:
        // An entity with an SF Symbol name has its own symbol row above, so the two symbol rows
        // exclude each other.
        if (!symbol || symbol->isEmpty() || sfSymbolName) return std::nullopt;
        return row(kind, common("symbol"), 0, {InspectorCopyButton{*symbol, item.name().value_or(QStringLiteral("Unknown")), *symbol}});
    case Kind::unicode: {
        const auto unicodes = present(item.joinedUnicodes());
        if (!unicodes) return std::nullopt;
        return single(kind, common("unicode"), 4, *unicodes);
    }
    case Kind::decimal:
        return encoded(kind, common("decimal"), 4, item.decimalsData(), QStringLiteral(" "));
    case Kind::htmlHex:
        return encoded(kind, common("html_hex"), 4, item.htmlHexsData(), QString());
    case Kind::htmlDecimal:
        return encoded(kind, common("html_decimal"), 4, item.htmlDecimalsData(), QString());
    case Kind::htmlNamed: {
        const auto data = item.htmlEntitiesData();
        const auto strings = data ? ostrel::stringArrayFrom(*data) : std::nullopt;
        if (!strings || strings->isEmpty()) return std::nullopt;
        QList<InspectorCopyButton> buttons;
        // Each name gets its own button instead of being joined, because the names are
        // alternatives for copying one at a time.
        for (const QString& entity : *strings) buttons << InspectorCopyButton{entity, entity, entity};
        return row(kind, common("html_named"), 4, buttons);
    }
    case Kind::swift:
        // SF Symbols get no Swift character row; their code comes from the snippet rows.
        if (sfSymbolName) return std::nullopt;
        return encoded(kind, QStringLiteral("Swift"), 8, item.swiftsData(), QString());
    case Kind::utf8:
        return encoded(kind, QStringLiteral("UTF-8"), 8, item.utf8ValuesData(), QStringLiteral(" "));
    case Kind::utf16:
        return encoded(kind, QStringLiteral("UTF-16"), 8, item.utf16ValuesData(), QStringLiteral(" "));
    case Kind::utf32:
        return encoded(kind, QStringLiteral("UTF-32"), 8, item.utf32ValuesData(), QStringLiteral(" "));
    }
    // Reached just for a value outside the enum. The switch has no default, so a compiler can warn
    // about a kind that was added without a case.
    return std::nullopt;
}

bool InspectorCopyRow::isShown(Kind kind, const DisplayedEntityValuesModel& s)
{
    switch (kind) {
    case Kind::symbol: return s.displaysSymbol();
    case Kind::unicode: return s.displaysUnicodes();
    case Kind::decimal: return s.displaysDecimals();
    case Kind::htmlHex: return s.displaysHTMLHexs();
    case Kind::htmlDecimal: return s.displaysHTMLDecimals();
    case Kind::htmlNamed: return s.displaysHTMLNames();
    case Kind::swift: return s.displaysSwifts();
    case Kind::utf8: return s.displaysUTF8Encodings();
    case Kind::utf16: return s.displaysUTF16Encodings();
    case Kind::utf32: return s.displaysUTF32Encodings();
    // The five SF Symbol kinds land here. So would a new kind without a case, which would then
    // ignore the switches.
    default: return true;
    }
}

QList<InspectorCopyRow> InspectorCopyRow::rows(const EntityItem& item, const DisplayedEntityValuesModel& switches)
{
    QList<InspectorCopyRow> result;
    for (int i = 0; i < kindCount; ++i) {
        const Kind kind = Kind(i);
        // The switch is asked first, so a hidden row's value is not decoded for nothing.
        if (!isShown(kind, switches)) continue;
        if (auto r = make(kind, item)) result << *r;
    }
    return result;
}

} // namespace glyphary
