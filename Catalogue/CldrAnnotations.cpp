/*
 * Merges annotation XML files into one hash keyed by the character or sequence text, which
 * annotation then searches. Load order matters: a later file replaces the name or the keyword list
 * it supplies and leaves the other half alone. A failed load keeps the entries merged before the
 * error.
 */
#include "Catalogue/CldrAnnotations.h"

#include "Catalogue/InputFile.h"

#include <QXmlStreamReader>

namespace catalogue {

namespace {
// CLDR's mark for "inherited from the parent locale".
const QString inheritedMark = QStringLiteral("\u2191\u2191\u2191");
}

bool CldrAnnotations::load(const QString& path, QString* error)
{
    const auto text = InputFile::read(path, error);
    if (!text) return false;
    QXmlStreamReader xml(*text);
    bool sawRoot = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("ldml")) sawRoot = true;
        if (xml.name() != QLatin1String("annotation")) continue;
        const QString cp = xml.attributes().value(QLatin1String("cp")).toString();
        const bool isName = xml.attributes().value(QLatin1String("type")) == QLatin1String("tts");
        // Moves the reader past the element, so the attributes have to be read first.
        const QString value = xml.readElementText().trimmed();
        // Skipping before the hash access avoids creating an empty entry and keeps a value from an
        // earlier file.
        if (cp.isEmpty() || value.isEmpty() || value == inheritedMark) continue;
        CldrAnnotation& entry = m_annotations[cp];
        if (isName) {
            entry.name = value;
        } else {
            // Replaces the whole list instead of appending: "cat | face" leaves exactly "cat" and
            // "face".
            entry.keywords.clear();
            for (const QString& keyword : value.split(u'|')) {
                const QString trimmed = keyword.trimmed();
                if (!trimmed.isEmpty()) entry.keywords.append(trimmed);
            }
        }
    }
    // The loop also ends on a parse error, so this check tells a broken file from a finished one.
    if (xml.hasError()) {
        *error = InputFile::brokenLine(path, xml.lineNumber(), xml.errorString());
        return false;
    }
    if (!sawRoot) {
        *error = QStringLiteral("broken input file '%1': no <ldml> document").arg(path);
        return false;
    }
    return true;
}

std::optional<CldrAnnotation> CldrAnnotations::annotation(const QString& text) const
{
    auto it = m_annotations.constFind(text);
    if (it == m_annotations.constEnd()) {
        QString bare = text;
        // U+2764 U+FE0F, for example, is retried as U+2764. Text without a selector has no second
        // form to try.
        bare.remove(QChar(0xFE0F));
        if (bare.isEmpty() || bare == text) return std::nullopt;
        it = m_annotations.constFind(bare);
        if (it == m_annotations.constEnd()) return std::nullopt;
    }
    // A keyword value of just "|" leaves an entry with neither part, which counts as absent.
    if (it->name.isEmpty() && it->keywords.isEmpty()) return std::nullopt;
    return *it;
}

} // namespace catalogue
