#pragma once
// Reads one input of the catalogue generator as UTF-8 text; ".bz2" files are
// decompressed by running bzip2. Errors name the file.
#include <QList>
#include <QString>
#include <optional>

namespace catalogue {

class InputFile {
public:
    // The whole text, or nothing with `error` set to a sentence naming the file.
    static std::optional<QString> read(const QString& path, QString* error);
    // "broken input file '<path>' line <n>: <reason>"
    static QString brokenLine(const QString& path, qsizetype line, const QString& reason);
};

// The scalars as text. QString::fromUcs4 would drop a leading U+FEFF as a byte-order mark.
QString textFromScalars(const char32_t* scalars, qsizetype count);
inline QString textFromScalars(const QList<char32_t>& scalars) { return textFromScalars(scalars.constData(), scalars.size()); }

// A code point written as bare hex ("1F600"), or nothing when it is not one.
std::optional<char32_t> parseHex(QStringView text);

} // namespace catalogue
