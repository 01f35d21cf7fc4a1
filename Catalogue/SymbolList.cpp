/*
 * Fills one list of symbols, either from a text file or from the icons of a theme, replacing what
 * it held. Both ways give distinct code points from U+100000 to U+10FFFD; the text file keeps its
 * own order, the theme counts upwards. A text file without entries is accepted, a theme without
 * icons is not.
 */
#include "Catalogue/SymbolList.h"

#include "Catalogue/InputFile.h"
#include "Platform/SymbolicIconFolder.h"

#include <QSet>

namespace catalogue {

bool SymbolList::load(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    m_entries.clear();
    QSet<char32_t> seen;
    qsizetype number = 0;
    for (QStringView line : QStringView(*text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const auto fields = line.split(u'\t');
        // The field count is tested first, so fields[1] and the prefix are read just on lines that
        // have them.
        const auto code = fields.size() >= 2 && fields[0].startsWith(QLatin1String("U+")) ? parseHex(fields[0].mid(2)) : std::nullopt;
        const QString symbolName = fields.size() >= 2 ? fields[1].trimmed().toString() : QString();
        // The upper bound leaves out U+10FFFE and U+10FFFF, which are noncharacters.
        if (!code || *code < 0x100000 || *code > 0x10FFFD || symbolName.isEmpty() || fields.size() > 3) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("expected 'U+XXXXXX<tab>name' with a code point of U+100000..U+10FFFD"));
            return false;
        }
        if (seen.contains(*code)) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("code point listed twice"));
            return false;
        }
        seen.insert(*code);
        const QString display = fields.size() == 3 ? fields[2].trimmed().toString() : QString();
        // "U+100000<tab>heart.fill" without a third field, or with a blank one, gets "heart.fill"
        // as its display name too.
        m_entries.push_back({*code, symbolName, display.isEmpty() ? symbolName : display});
    }
    return true;
}

namespace {
// "edit-find-replace-symbolic" -> "Edit Find Replace"
QString displayNameOfIcon(const QString& iconName)
{
    // Dropping empty parts guarantees that word[0] exists, even for a name with a double hyphen.
    // The name "symbolic" alone leaves no words and is returned unchanged.
    QStringList words = iconName.split(u'-', Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.last() == QLatin1String("symbolic")) words.removeLast();
    for (QString& word : words) word[0] = word[0].toUpper();
    return words.isEmpty() ? iconName : words.join(u' ');
}
} // namespace

bool SymbolList::loadIconTheme(const QString& themeFolder, QString* error)
{
    const auto icons = platform::SymbolicIconFolder::icons(themeFolder);
    constexpr char32_t first = 0x100000, last = 0x10FFFD;
    if (icons.empty()) {
        *error = QStringLiteral("%1: no symbolic icons (scalable/*/NAME-symbolic.svg or symbolic/*/NAME-symbolic.svg)").arg(themeFolder);
        return false;
    }
    // The range has room for 65,534 icons, since both ends count.
    if (icons.size() > size_t(last - first + 1)) {
        *error = QStringLiteral("%1: %2 symbolic icons do not fit into Supplementary Private Use Area-B").arg(themeFolder).arg(icons.size());
        return false;
    }
    // Cleared after the checks, so a theme that is refused leaves the earlier entries alone; load
    // clears before it parses.
    m_entries.clear();
    char32_t code = first;
    // Code points follow the order of the icons, so an icon added to the theme shifts the codes of
    // those behind it.
    for (const auto& icon : icons) m_entries.push_back({code++, icon.first, displayNameOfIcon(icon.first)});
    return true;
}

} // namespace catalogue
