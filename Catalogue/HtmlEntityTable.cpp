/*
 * Builds a reverse table from text to the entity names that stand for it. load groups the names by
 * their text and then sorts each group once, so references can return a stored list as it is, or
 * an empty one for unknown text.
 */
#include "Catalogue/HtmlEntityTable.h"

#include "Catalogue/InputFile.h"

#include <algorithm>

namespace catalogue {

bool HtmlEntityTable::load(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    m_references.clear();
    qsizetype number = 0;
    for (QStringView line : QStringView(*text).split(u'\n')) {
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const auto fields = line.trimmed().split(u'\t');
        QList<char32_t> scalars;
        // The size test rejects a lone ";" as a name.
        bool ok = fields.size() == 2 && fields[0].endsWith(u';') && fields[0].size() > 1;
        // A line already found bad loops over an empty list, so fields[1] is not touched when it
        // does not exist.
        for (QStringView part : ok ? fields[1].split(u' ', Qt::SkipEmptyParts) : QList<QStringView>{}) {
            const auto code = part.startsWith(QLatin1String("U+")) ? parseHex(part.mid(2)) : std::nullopt;
            if (!code) ok = false;
            else scalars.append(*code);
        }
        if (!ok || scalars.isEmpty()) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("expected 'name;<tab>U+XXXX'"));
            return false;
        }
        // The key is the whole text, so an entity of two code points is found by that pair and not
        // by its first character. "amp;" is stored as "&amp;".
        m_references[textFromScalars(scalars.constData(), scalars.size())].append(u'&' + fields[0].toString());
    }
    if (m_references.isEmpty()) {
        *error = QStringLiteral("broken input file '%1': no entities").arg(path);
        return false;
    }
    for (QStringList& names : m_references) {
        // "&lt;" sorts before "&LT;" although both have the same length. The last comparison makes
        // the order independent of the file's.
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            const bool aLower = a == a.toLower(), bLower = b == b.toLower();
            if (aLower != bLower) return aLower;
            if (a.size() != b.size()) return a.size() < b.size();
            return a < b;
        });
    }
    return true;
}

} // namespace catalogue
