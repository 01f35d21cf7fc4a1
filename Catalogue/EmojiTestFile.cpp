/*
 * Parses the emoji list into code point sequences with their names, keeping the lines whose status
 * is fully-qualified. Each load starts afresh once the file is read, and the first malformed line
 * ends it with a numbered message. Sequences read before that line stay in the list, so the result
 * of load has to be checked.
 */
#include "Catalogue/EmojiTestFile.h"

#include "Catalogue/InputFile.h"

#include <QRegularExpression>

namespace catalogue {

bool EmojiTestFile::load(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    m_sequences.clear();
    // Skips the emoji itself and its version: after "E1.0 " the rest of the line, such as
    // "grinning face", is captured.
    static const QRegularExpression nameAfterVersion(QStringLiteral("^\\S+\\s+E\\d+\\.\\d+\\s+(.+)$"));
    qsizetype number = 0;
    for (QStringView line : QStringView(*text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype semicolon = line.indexOf(u';');
        const qsizetype hash = line.indexOf(u'#');
        // A missing "#" gives -1, so the second comparison covers both its absence and its
        // standing before the semicolon.
        if (semicolon <= 0 || hash <= semicolon) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("expected 'code points ; status # emoji version name'"));
            return false;
        }
        // Comes before the code points are parsed, so lines of another status are not checked
        // further.
        if (line.mid(semicolon + 1, hash - semicolon - 1).trimmed() != QLatin1String("fully-qualified")) continue;
        EmojiSequence sequence;
        // "1F468 200D 1F4BB" becomes one sequence of three scalars.
        for (QStringView part : line.left(semicolon).trimmed().split(u' ', Qt::SkipEmptyParts)) {
            const auto code = parseHex(part);
            if (!code) {
                *error = InputFile::brokenLine(path, number, QStringLiteral("'%1' is no code point").arg(part));
                return false;
            }
            sequence.scalars.append(*code);
        }
        const auto match = nameAfterVersion.match(line.mid(hash + 1).trimmed());
        if (sequence.scalars.isEmpty() || !match.hasMatch()) {
            *error = InputFile::brokenLine(path, number, QStringLiteral("no code points or no name"));
            return false;
        }
        sequence.name = match.captured(1).trimmed();
        m_sequences.push_back(std::move(sequence));
    }
    if (m_sequences.empty()) {
        *error = QStringLiteral("broken input file '%1': no fully-qualified emoji").arg(path);
        return false;
    }
    return true;
}

} // namespace catalogue
