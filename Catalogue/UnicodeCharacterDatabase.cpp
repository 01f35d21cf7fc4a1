/*
 * Parses text files of character data into tables and answers lookups on them. The loaders read
 * through InputFile and walk the text with forEachLine, whose visitor returns false to stop at a
 * bad line after setting the error. loadNameAliases has to run before loadUnicodeData, which takes
 * the names of control characters from it while building the characters. Characters, blocks and
 * ignorable ranges are replaced by a new load; aliases, notes and definitions are added to what is
 * there.
 */
#include "Catalogue/UnicodeCharacterDatabase.h"

#include "Catalogue/InputFile.h"

#include <QRegularExpression>
#include <algorithm>

namespace catalogue {

namespace {

// Splits into lines with their 1-based numbers, comments ("#...") cut off.
template <typename Visitor>
bool forEachLine(const QString& text, bool stripComments, Visitor visit)
{
    // Blank and comment lines are counted although they are skipped, so the number in an error
    // matches the one an editor shows.
    qsizetype number = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r')) line.chop(1);
        // loadUnicodeData and loadNamesList pass false and keep "#" as ordinary text.
        if (stripComments) {
            const qsizetype hash = line.indexOf(u'#');
            if (hash >= 0) line = line.left(hash);
        }
        if (line.trimmed().isEmpty()) continue;
        if (!visit(line, number)) return false;
    }
    return true;
}

// "0041..005A" gives that pair and a single "00AD" gives (00AD, 00AD), so callers handle one form.
// A range whose end lies before its start is refused.
std::optional<std::pair<char32_t, char32_t>> parseRange(QStringView text)
{
    text = text.trimmed();
    const qsizetype dots = text.indexOf(QLatin1String(".."));
    if (dots < 0) {
        const auto code = parseHex(text);
        if (!code) return std::nullopt;
        return std::make_pair(*code, *code);
    }
    const auto first = parseHex(text.left(dots));
    const auto last = parseHex(text.mid(dots + 2));
    if (!first || !last || *last < *first) return std::nullopt;
    return std::make_pair(*first, *last);
}

// Pads to four digits but does not cut longer ones: 0x9 gives "0009" and 0x20000 gives "20000"
// after the prefix.
QString hexName(const char* prefix, char32_t code)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

// The name of a code point in a "<..., First>" / "<..., Last>" range of UnicodeData.txt.
QString rangeName(const QString& label, char32_t code)
{
    // A prefix test, so labels such as "CJK Ideograph Extension A" get the same kind of name.
    if (label.startsWith(QLatin1String("CJK Ideograph"))) return hexName("CJK UNIFIED IDEOGRAPH-", code);
    if (label.startsWith(QLatin1String("Hangul Syllable"))) return UnicodeCharacterDatabase::hangulSyllableName(code);
    if (label.startsWith(QLatin1String("Tangut Ideograph"))) return hexName("TANGUT IDEOGRAPH-", code);
    if (label.contains(QLatin1String("Private Use"))) return hexName("PRIVATE USE-", code);
    if (label.contains(QLatin1String("Surrogate"))) return hexName("SURROGATE-", code);
    // A range with a label not handled above still gets distinct names: the label in capitals, a
    // hyphen and the code.
    return label.toUpper() + hexName("-", code);
}

} // namespace

bool UnicodeCharacterDatabase::loadNameAliases(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    // Control characters take their "control" alias; the four without one their "figment", then "abbreviation".
    QHash<char32_t, std::pair<int, QString>> best;
    // The position in this list is the preference, lowest first. Other types give -1: they are
    // kept as aliases but cannot become a control name.
    const QStringList rank = {QStringLiteral("control"), QStringLiteral("figment"), QStringLiteral("abbreviation")};
    return forEachLine(*text, true, [&](QStringView line, qsizetype number) {
        const auto fields = line.split(u';');
        const auto code = fields.size() == 3 ? parseHex(fields[0].trimmed()) : std::nullopt;
        if (!code || fields[1].trimmed().isEmpty()) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("expected 'code;alias;type'"));
            return false;
        }
        const QString alias = fields[1].trimmed().toString();
        m_nameAliases[*code].append(alias);
        const int r = int(rank.indexOf(fields[2].trimmed().toString().toLower()));
        // The strict comparison keeps the first alias of equal rank. U+000A has several of type
        // "control", and the one listed first stays.
        if (r >= 0 && (!best.contains(*code) || best[*code].first > r)) {
            best[*code] = {r, alias};
            // Filled for whatever code point has such an alias; loadUnicodeData consults it just
            // for names in angle brackets.
            m_controlNames[*code] = alias;
        }
        return true;
    });
}

bool UnicodeCharacterDatabase::loadUnicodeData(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    m_characters.clear();
    // Ranges are expanded into one entry per code point, so the list grows far beyond the number
    // of lines; reserving avoids repeated moves.
    m_characters.reserve(300000);
    // A range spans two lines, so its start has to outlive one visitor call.
    char32_t rangeStart = 0;
    bool inRange = false;
    const bool ok = forEachLine(*text, false, [&](QStringView line, qsizetype number) {
        const auto fields = line.split(u';');
        const auto code = fields.size() == 15 ? parseHex(fields[0]) : std::nullopt;
        if (!code || fields[1].isEmpty() || fields[2].size() != 2) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("expected 15 fields starting with a code point"));
            return false;
        }
        // Keeps the list strictly ascending, which also rules out duplicates.
        if (!m_characters.empty() && m_characters.back().code >= *code) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("code points out of order"));
            return false;
        }
        const QString name = fields[1].toString();
        const QString category = fields[2].toString();
        // Adds nothing yet; the matching "Last" line adds the whole range, both ends included.
        if (name.endsWith(QLatin1String(", First>"))) {
            rangeStart = *code;
            inRange = true;
            return true;
        }
        if (name.endsWith(QLatin1String(", Last>"))) {
            if (!inRange) {
                *error = InputFile::brokenLine(path, number, QStringLiteral("range end without a start"));
                return false;
            }
            // Strips "<" and ", Last>", eight characters together: "<CJK Ideograph, Last>" has 21,
            // which leaves the 13 of "CJK Ideograph".
            const QString label = name.mid(1, name.size() - 8);
            for (char32_t c = rangeStart; c <= *code; ++c) m_characters.push_back({c, rangeName(label, c), category});
            inRange = false;
            return true;
        }
        // A name in angle brackets is a placeholder such as "<control>", shared by many code
        // points. The alias replaces it, or "CONTROL-" with the code when no alias was loaded.
        if (name.startsWith(u'<')) {
            const QString alias = m_controlNames.value(*code);
            m_characters.push_back({*code, alias.isEmpty() ? hexName("CONTROL-", *code) : alias, category});
        } else {
            m_characters.push_back({*code, name, category});
        }
        return true;
    });
    // Tested only when ok holds, so the message of a bad line is not overwritten.
    if (ok && m_characters.empty()) {
        *error = QStringLiteral("broken input file '%1': no characters").arg(path);
        return false;
    }
    return ok;
}

bool UnicodeCharacterDatabase::loadBlocks(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    m_blocks.clear();
    const bool ok = forEachLine(*text, true, [&](QStringView line, qsizetype number) {
        const qsizetype semicolon = line.indexOf(u';');
        // Requires text before the semicolon; a missing one gives -1 and fails the same test.
        const auto range = semicolon > 0 ? parseRange(line.left(semicolon)) : std::nullopt;
        const QString name = semicolon > 0 ? line.mid(semicolon + 1).trimmed().toString() : QString();
        if (!range || name.isEmpty()) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("expected 'first..last; name'"));
            return false;
        }
        m_blocks.push_back({range->first, range->second, name});
        return true;
    });
    if (ok && m_blocks.empty()) {
        *error = QStringLiteral("broken input file '%1': no blocks").arg(path);
        return false;
    }
    return ok;
}

bool UnicodeCharacterDatabase::loadNamesList(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    std::optional<char32_t> current;
    bool sawEntry = false;
    // The visitor accepts whatever it does not recognise, so the result is ignored and sawEntry
    // decides whether the file was usable.
    forEachLine(*text, false, [&](QStringView line, qsizetype) {
        // Headings and file comments end the current entry; otherwise indented lines below them
        // would be attached to the previous character.
        if (line.startsWith(u'@') || line.startsWith(u';')) {
            current.reset();
            return true;
        }
        if (!line.startsWith(u'\t')) {
            const qsizetype tab = line.indexOf(u'\t');
            // "0041<tab>LATIN CAPITAL LETTER A" makes U+0041 current for the indented lines that
            // follow. An unindented line without a code point clears it.
            current = tab > 0 ? parseHex(line.left(tab)) : std::nullopt;
            sawEntry = sawEntry || current.has_value();
            return true;
        }
        if (!current) return true;
        // "= " marks an informal alias and "* " a note; other indented lines, such as cross
        // references, are dropped.
        const QStringView body = line.trimmed();
        if (body.startsWith(QLatin1String("= ")))
            m_informalAliases[*current].append(body.mid(2).trimmed().toString());
        else if (body.startsWith(QLatin1String("* ")))
            m_notes[*current].append(body.mid(2).trimmed().toString());
        return true;
    });
    if (!sawEntry) {
        *error = QStringLiteral("broken input file '%1': no character entries").arg(path);
        return false;
    }
    return true;
}

bool UnicodeCharacterDatabase::loadDerivedCoreProperties(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    m_defaultIgnorable.clear();
    const bool ok = forEachLine(*text, true, [&](QStringView line, qsizetype number) {
        const auto fields = line.split(u';');
        const auto range = fields.size() >= 2 ? parseRange(fields[0]) : std::nullopt;
        if (!range) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("expected 'range ; property'"));
            return false;
        }
        // Lines of other properties are checked for a proper range but not kept.
        if (fields[1].trimmed() == QLatin1String("Default_Ignorable_Code_Point")) m_defaultIgnorable.push_back(*range);
        return true;
    });
    if (ok && m_defaultIgnorable.empty()) {
        *error = QStringLiteral("broken input file '%1': no Default_Ignorable_Code_Point").arg(path);
        return false;
    }
    // isDefaultIgnorable searches by bisection and gives wrong answers on unsorted ranges.
    std::sort(m_defaultIgnorable.begin(), m_defaultIgnorable.end());
    return ok;
}

bool UnicodeCharacterDatabase::loadUnihanDefinitions(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    // A file without definitions still succeeds, unlike the loaders that insist on at least one
    // entry.
    return forEachLine(*text, true, [&](QStringView line, qsizetype number) {
        const auto fields = line.split(u'\t');
        const auto code = fields.size() >= 3 && fields[0].startsWith(QLatin1String("U+")) ? parseHex(fields[0].mid(2)) : std::nullopt;
        if (!code) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("expected 'U+code<tab>field<tab>value'"));
            return false;
        }
        if (fields[1] == QLatin1String("kDefinition")) m_definitions.insert(*code, fields[2].trimmed().toString());
        return true;
    });
}

std::optional<UnicodeBlock> UnicodeCharacterDatabase::block(const QString& name) const
{
    // Compares the name exactly, letter case included, and takes the first match in file order.
    for (const auto& b : m_blocks)
        if (b.name == name) return b;
    return std::nullopt;
}

QStringList UnicodeCharacterDatabase::aliases(char32_t code) const
{
    // Formal aliases come first, then the informal ones. An alias present in both appears twice,
    // and an unknown code gives an empty list.
    return m_nameAliases.value(code) + m_informalAliases.value(code);
}

bool UnicodeCharacterDatabase::isDefaultIgnorable(char32_t code) const
{
    // Pairing the code with the largest possible end finds the first range that starts after it,
    // so the one before is the only candidate if ranges do not overlap. With a range 200B to 200F,
    // both 200D and 2010 arrive at it, and the end test then rejects 2010.
    auto it = std::upper_bound(m_defaultIgnorable.begin(), m_defaultIgnorable.end(), std::make_pair(code, char32_t(0x10FFFF)));
    if (it == m_defaultIgnorable.begin()) return false;
    --it;
    return code >= it->first && code <= it->second;
}

QString UnicodeCharacterDatabase::hangulSyllableName(char32_t code)
{
    // Positions in the three tables follow the encoding order of the syllables, so moving an entry
    // would rename thousands of them. The empty strings are real entries: a silent leading
    // consonant, and below no trailing one.
    static const char* const leading[] = {"G", "GG", "N", "D", "DD", "R", "M", "B", "BB", "S", "SS", "", "J", "JJ", "C", "K", "T", "P", "H"};
    static const char* const vowels[] = {"A", "AE", "YA", "YAE", "EO", "E", "YEO", "YE", "O", "WA", "WAE", "OE", "YO", "U", "WEO",
        "WE", "WI", "YU", "EU", "YI", "I"};
    static const char* const trailing[] = {"", "G", "GG", "GS", "N", "NJ", "NH", "D", "L", "LG", "LM", "LB", "LS", "LT", "LP", "LH",
        "M", "B", "BS", "S", "SS", "NG", "J", "C", "K", "T", "P", "H"};
    constexpr char32_t base = 0xAC00;
    constexpr int vowelCount = 21, trailingCount = 28, count = 19 * vowelCount * trailingCount;
    // 19 * 21 * 28 makes 11,172 syllables, U+AC00 to U+D7A3. Outside them the name is empty.
    if (code < base || code >= base + count) return {};
    const int index = int(code - base);
    // The index is a mixed-radix number of leading, vowel and trailing part. U+D55C gives 10588:
    // divided by 588 it is 18 ("H"), the remainder 4 divided by 28 is 0 ("A"), and 10588 % 28 is 4
    // ("N"), so the name ends in "HAN".
    return QStringLiteral("HANGUL SYLLABLE ") + QLatin1String(leading[index / (vowelCount * trailingCount)])
        + QLatin1String(vowels[(index % (vowelCount * trailingCount)) / trailingCount])
        + QLatin1String(trailing[index % trailingCount]);
}

} // namespace catalogue
