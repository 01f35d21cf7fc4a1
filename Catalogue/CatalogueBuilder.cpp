/*
 * Gathers one input record per future row from the character database, the symbol list and the
 * emoji file, then turns the records into finished rows. build() first resolves the listed block
 * names to sorted code point ranges, which decide the group of each character and drop characters
 * outside them. The records are sorted before makeRow() runs over them in parallel, so makeRow()
 * may only read the shared sources. Those sources are held by reference and have to outlive the
 * builder. The two block lists in the members are filled by build() and mean nothing before it.
 */
#include "Catalogue/CatalogueBuilder.h"

#include "Catalogue/InputFile.h"

#include "Platform/StringCoding.h"
#include "Glyphary/Schema/EntityGroupTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

namespace catalogue {

namespace {

namespace groups = platform::entityGroups;

// Pads to at least four digits and lets longer values grow: 0x41 gives "0041" and 0x1F600 gives
// "1F600".
QString hex(char32_t code)
{
    return QStringLiteral("%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

// Falls back to "[]" when encoding yields nothing, so the column still holds a JSON array, as the
// checker demands.
QString jsonArray(const QStringList& strings)
{
    const auto data = platform::data(strings);
    return data ? QString::fromUtf8(*data) : QStringLiteral("[]");
}

// Supplements the category test in characterInput(): U+FE0F, for instance, has category Mn, which
// is not among the invisible categories there. U+180E sits between the Mongolian selectors but is
// not listed here; its category Cf already marks it.
bool isVariationSelectorOrTag(char32_t code)
{
    return (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0100 && code <= 0xE01EF) || (code >= 0x180B && code <= 0x180D)
        || code == 0x180F || (code >= 0xE0000 && code <= 0xE007F);
}

// Plain serif mathematical letters: their serif face is what they mean.
bool needsSerifDesign(qint32 group, const QString& name)
{
    if (group != groups::rawValueOf::mathematicalAlphanumericSymbols) return false;
    // One of these words in the name rules the serif face out: "MATHEMATICAL BOLD CAPITAL A"
    // passes, "MATHEMATICAL SANS-SERIF BOLD CAPITAL A" does not.
    for (const char* style : {"SANS-SERIF", "MONOSPACE", "DOUBLE-STRUCK", "SCRIPT", "FRAKTUR"})
        if (name.contains(QLatin1String(style))) return false;
    return true;
}

} // namespace

const QStringList& CatalogueBuilder::languages()
{
    // The position of a code is also the index into the annotations array, and makeRow() and
    // build() take index 0 to be English. Reordering or extending this list means changing the
    // array and the order the checker accepts along with it.
    static const QStringList codes = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("es")};
    return codes;
}

CatalogueBuilder::CatalogueBuilder(const UnicodeCharacterDatabase& database, const EmojiTestFile& emoji,
    const std::array<CldrAnnotations, 5>& annotations, const HtmlEntityTable& entities, const SymbolList& symbols)
    : m_database(database), m_emoji(emoji), m_annotations(annotations), m_entities(entities), m_symbols(symbols)
{
}

QString CatalogueBuilder::joinedUnicodes(const QList<char32_t>& scalars)
{
    return platform::joinedUnicodes(scalars);
}

QString CatalogueBuilder::titleCased(const QString& text)
{
    static const QSet<QString> smallWords = {QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("and"), QStringLiteral("as"),
        QStringLiteral("at"), QStringLiteral("but"), QStringLiteral("by"), QStringLiteral("for"), QStringLiteral("in"), QStringLiteral("of"),
        QStringLiteral("on"), QStringLiteral("or"), QStringLiteral("the"), QStringLiteral("to"), QStringLiteral("with")};
    // Splitting at single spaces keeps empty parts, so a run of spaces survives the join at the
    // end.
    QStringList words = text.split(u' ');
    bool startsPhrase = true;
    for (QString& word : words) {
        if (word.isEmpty()) continue;
        if (startsPhrase || !smallWords.contains(word)) {
            // Only the first letter is raised, and leading punctuation is stepped over, so
            // "(blood" becomes "(Blood". A digit met first ends the search, so "1st" stays as it
            // is.
            for (qsizetype i = 0; i < word.size(); ++i) {
                if (word[i].isLetter()) {
                    word[i] = word[i].toUpper();
                    break;
                }
                if (word[i].isDigit()) break;
            }
        }
        // A colon restarts the phrase, which lets even a short word be capitalised: "a: the b"
        // becomes "A: The B".
        startsPhrase = word.endsWith(u':');
    }
    return words.join(u' ');
}

// Joins up to three kinds of text, one below the other: the informal aliases on a single line,
// then the notes, then the definition. With none of them the result is empty, and makeRow() stores
// no English comment.
QString CatalogueBuilder::englishComment(char32_t code) const
{
    QStringList lines;
    const QStringList aliases = m_database.informalAliases(code);
    if (!aliases.isEmpty()) lines.append(aliases.join(QStringLiteral(", ")));
    lines += m_database.notes(code);
    const QString definition = m_database.definition(code);
    if (!definition.isEmpty()) lines.append(definition);
    return lines.join(u'\n');
}

// Fills what depends on the character alone; build() sets the search exclusion afterwards, since
// that needs the emoji list.
CatalogueBuilder::RowInput CatalogueBuilder::characterInput(const UnicodeCharacter& character, qint32 group) const
{
    RowInput input;
    input.scalars = {character.code};
    input.name = character.name;
    input.group = group;
    input.searchTerms = m_database.aliases(character.code);
    input.englishComment = englishComment(character.code);
    static const QSet<QString> invisibleCategories = {QStringLiteral("Cc"), QStringLiteral("Cf"), QStringLiteral("Zs"), QStringLiteral("Zl"), QStringLiteral("Zp")};
    input.isInvisible = invisibleCategories.contains(character.category) || m_database.isDefaultIgnorable(character.code)
        || isVariationSelectorOrTag(character.code);
    input.needsSerifs = needsSerifDesign(group, character.name);
    return input;
}

QString CatalogueBuilder::searchableSymbol(const QString& symbol)
{
    // Formatting comes first, so the test for control characters sees the text that would be
    // stored. The checker calls this same method and therefore expects exactly what makeRow()
    // wrote.
    const QString formatted = platform::searchableFormatted(symbol);
    const auto scalars = formatted.toUcs4();
    const bool control = std::any_of(scalars.cbegin(), scalars.cend(), [](uint s) { return QChar::category(char32_t(s)) == QChar::Other_Control; });
    return control ? QString() : formatted;
}

// Runs on several threads at once, so it must not change the builder or its sources.
CatalogueRow CatalogueBuilder::makeRow(const RowInput& input) const
{
    CatalogueRow row;
    row.symbol = textFromScalars(input.scalars.constData(), input.scalars.size());
    row.name = input.name;
    row.joinedUnicodes = joinedUnicodes(input.scalars);
    row.groupRawValue = input.group;
    row.sfSymbolName = input.sfSymbolName;
    row.isInvisible = input.isInvisible;
    row.needsSerifs = input.needsSerifs;
    row.excludedFromSearch = input.excludedFromSearch;

    QStringList unicodes, decimals, htmlHexs, htmlDecimals, swifts, bareHex;
    for (char32_t s : input.scalars) {
        unicodes.append(QStringLiteral("U+") + hex(s));
        decimals.append(QString::number(uint(s)));
        htmlHexs.append(QStringLiteral("&#x") + QString::number(uint(s), 16).toUpper() + u';');
        htmlDecimals.append(QStringLiteral("&#%1;").arg(uint(s)));
        swifts.append(QStringLiteral("\\u{") + hex(s) + u'}');
        bareHex.append(hex(s));
    }
    // Looked up by the whole symbol, not per scalar, so a sequence gets only names that stand for
    // all of it.
    const QStringList htmlNames = m_entities.references(row.symbol);
    row.unicodesData = jsonArray(unicodes);
    row.decimalsData = jsonArray(decimals);
    row.htmlHexsData = jsonArray(htmlHexs);
    row.htmlDecimalsData = jsonArray(htmlDecimals);
    row.htmlEntitiesData = jsonArray(htmlNames);
    row.swiftsData = jsonArray(swifts);
    row.utf8ValuesData = jsonArray(platform::utf8Values(row.symbol));
    row.utf16ValuesData = jsonArray(platform::utf16Values(row.symbol));
    row.utf32ValuesData = jsonArray(platform::utf32Values(row.symbol));

    // The order of the terms becomes the order of lines in the search string, with the name first.
    QStringList terms = {row.name};
    terms += input.searchTerms;
    terms << row.joinedUnicodes << bareHex.join(u' ') << decimals.join(u' ');
    terms += htmlNames;
    terms.append(row.sfSymbolName);

    QJsonArray comments;
    // English goes in first because the checker wants the languages in the order of languages().
    if (!input.englishComment.isEmpty())
        comments.append(QJsonObject{{QStringLiteral("lang"), QStringLiteral("en")}, {QStringLiteral("text"), input.englishComment}});
    for (size_t i = 0; i < m_annotations.size(); ++i) {
        const auto annotation = m_annotations[i].annotation(row.symbol);
        if (!annotation) continue;
        terms.append(annotation->name);
        terms += annotation->keywords;
        // The English annotation only feeds the search terms; the English comment comes from the
        // character database instead.
        if (i == 0) continue;
        QStringList keywords = annotation->keywords;
        // Keeps the name from appearing again below itself: name "Hund" with keywords "Hund" and
        // "Tier" gives the lines "Hund" and "Tier".
        keywords.removeAll(annotation->name);
        QStringList text;
        if (!annotation->name.isEmpty()) text.append(annotation->name);
        if (!keywords.isEmpty()) text.append(keywords.join(QStringLiteral(", ")));
        comments.append(QJsonObject{{QStringLiteral("lang"), languages()[qsizetype(i)]}, {QStringLiteral("text"), text.join(u'\n')}});
    }
    row.commentsData = QString::fromUtf8(QJsonDocument(comments).toJson(QJsonDocument::Compact));
    if (!searchableSymbol(row.symbol).isEmpty()) terms.append(row.symbol);

    QStringList searchable;
    QSet<QString> seen;
    // Duplicates are found after formatting, so terms that differ only in what formatting removes
    // count as one, and the first keeps its place. Each term stays on its own line, which the
    // checker relies on to find the glyph.
    for (const QString& term : std::as_const(terms)) {
        const QString formatted = platform::searchableFormatted(term);
        if (formatted.isEmpty() || seen.contains(formatted)) continue;
        seen.insert(formatted);
        searchable.append(formatted);
    }
    row.searchString = searchable.join(u'\n');
    return row;
}

std::vector<CatalogueRow> CatalogueBuilder::build()
{
    struct Range {
        char32_t first, last;
        qint32 group;
    };
    std::vector<Range> ranges;
    QSet<QString> listedBlocks;
    const qint32 symbolGroup = groups::rawValueOf::supplementaryPrivateUseAreaB;
    // Cleared here, as is the other list below, so that a second build() does not add to the
    // results of the first.
    m_groupsWithoutBlock.clear();
    for (const groups::Group& group : groups::table) {
        if (!group.blockName) continue;
        const QString blockName = QString::fromLatin1(group.blockName);
        listedBlocks.insert(blockName);
        const auto block = m_database.block(blockName);
        if (!block) {
            m_groupsWithoutBlock.append(blockName);
            continue;
        }
        // The symbol group's block counts as listed but gets no range, so its rows come from the
        // symbol list alone and not from the character data as well.
        if (group.rawValue != symbolGroup) ranges.push_back({block->first, block->last, group.rawValue});
    }
    // The binary search below needs ascending starts.
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
    m_blocksLeftOut.clear();
    for (const auto& block : m_database.blocks())
        if (!listedBlocks.contains(block.name)) m_blocksLeftOut.append(block.name);

    QSet<QString> emojiSymbols;
    for (const auto& sequence : m_emoji.sequences()) emojiSymbols.insert(textFromScalars(sequence.scalars.constData(), sequence.scalars.size()));

    std::vector<RowInput> inputs;
    inputs.reserve(m_database.characters().size() + m_emoji.sequences().size() + m_symbols.entries().size());
    for (const auto& character : m_database.characters()) {
        // Finds the first range that starts after the code and steps back one. With ranges
        // starting at 0x0000 and 0x0080, code 0x41 lands on the second and steps back to the
        // first. The check against the last code then drops characters that fall in a gap between
        // listed blocks.
        auto it = std::upper_bound(ranges.begin(), ranges.end(), character.code, [](char32_t code, const Range& r) { return code < r.first; });
        if (it == ranges.begin()) continue;
        --it;
        if (character.code > it->last) continue;
        RowInput input = characterInput(character, it->group);
        // True only if the emoji list has a sequence of exactly this one scalar. U+1F600 then has
        // two rows, and the emoji row is the one without the flag. A sequence with U+FE0F appended
        // does not match the bare code point.
        input.excludedFromSearch = emojiSymbols.contains(textFromScalars(&character.code, 1));
        inputs.push_back(std::move(input));
    }
    for (const auto& symbol : m_symbols.entries()) {
        RowInput input;
        input.scalars = {symbol.code};
        input.name = symbol.displayName;
        input.group = symbolGroup;
        input.sfSymbolName = symbol.symbolName;
        inputs.push_back(std::move(input));
    }
    const qint32 emojiGroup = groups::rawValueOf::glypharyEmojis;
    for (const auto& sequence : m_emoji.sequences()) {
        RowInput input;
        input.scalars = sequence.scalars;
        input.group = emojiGroup;
        const QString symbol = textFromScalars(sequence.scalars.constData(), sequence.scalars.size());
        // The annotation's name wins over the one from the emoji file, which stays findable as a
        // search term.
        const auto english = m_annotations[0].annotation(symbol);
        input.name = titleCased(english && !english->name.isEmpty() ? english->name : sequence.name);
        input.searchTerms = {sequence.name};
        // Without the selector, U+2764 U+FE0F comes down to U+2764 and gets that character's
        // comment. Sequences that keep several scalars get none.
        QList<char32_t> base = sequence.scalars;
        base.removeAll(char32_t(0xFE0F));
        if (base.size() == 1) input.englishComment = englishComment(base.first());
        inputs.push_back(std::move(input));
    }

    // Rows are stored in the code-point order of their identity (a block's row before an emoji row
    // with the same code points), so a fetch in rowid order is in code-point order, U+10000 after U+FFFD.
    std::stable_sort(inputs.begin(), inputs.end(), [](const RowInput& a, const RowInput& b) { return a.scalars < b.scalars; });
    // The mapping returns results in input order, so the sorting above holds for the rows. It also
    // blocks until the last row is done, which keeps the captured builder and the inputs alive for
    // the worker threads.
    const std::function<CatalogueRow(const RowInput&)> make = [this](const RowInput& input) { return makeRow(input); };
    return QtConcurrent::blockingMapped<std::vector<CatalogueRow>>(inputs, make);
}

} // namespace catalogue
