#include "Catalogue/SymbolList.h"

#include "Catalogue/InputFile.h"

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
        const auto code = fields.size() >= 2 && fields[0].startsWith(QLatin1String("U+")) ? parseHex(fields[0].mid(2)) : std::nullopt;
        const QString symbolName = fields.size() >= 2 ? fields[1].trimmed().toString() : QString();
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
        m_entries.push_back({*code, symbolName, display.isEmpty() ? symbolName : display});
    }
    return true;
}

} // namespace catalogue
