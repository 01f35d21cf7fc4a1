#pragma once
// The favourites file: a JSON array of code-point texts ("U+1F600", "U+0041 U+030A").
// Export writes the favourites sorted through the atomic writer, so a failed write
// leaves an earlier file whole; import reads a regular file back (never a FIFO or a
// device, which would block or never end) and names what is wrong with it, and merging
// appends what is new behind the current favourites. Export and import accept the
// same texts (isCodePointText), so an exported file always imports.
#include <QString>
#include <QStringList>
#include <optional>

namespace glyphary {

class FavoritesFile {
public:
    // Larger files are refused before they are read.
    static constexpr qint64 maximumFileSize = 10 * 1024 * 1024;
    // A file with more entries is refused, and an import that would make the favourites more.
    static constexpr qsizetype maximumEntryCount = 10000;
    // One favourite names at most this many code points (the longest emoji sequences have ten).
    static constexpr qsizetype maximumCodePointsPerEntry = 32;

    enum class Problem { none, unreadable, tooLarge, notUtf8, notAnArray, notAllStrings, notCodePoints, notWritable, notRegularFile, tooManyEntries, entryTooLong };

    struct ReadResult {
        std::optional<QStringList> items;
        Problem problem = Problem::none;
        // The first entry that is not a code-point text, for the message.
        QString offendingEntry;
    };

    struct WriteResult {
        Problem problem = Problem::none;
        // Why the file could not be written, in words.
        QString reason;
        // The favourites written, and those left out because they are no code-point text.
        qsizetype written = 0;
        qsizetype leftOut = 0;
    };

    // "<date>-glyphary-favorite-unicodes.json".
    static QString defaultFileName(const QString& isoDate);
    // A code-point text as the catalogue writes them: "U+" and 4 to 6 upper-case
    // hexadecimal digits (no padding beyond 4) naming a Unicode scalar value (no
    // surrogate, nothing above U+10FFFF), at most maximumCodePointsPerEntry of them
    // joined by single spaces.
    static bool isCodePointText(const QString& text);

    // Writes the favourites that are code-point texts, sorted.
    static WriteResult write(const QStringList& favorites, const QString& path);
    static ReadResult read(const QString& path);
    static ReadResult parse(const QByteArray& data);
    // The current favourites followed by the imported ones that are new, in file order.
    static QStringList merged(const QStringList& current, const QStringList& imported);
};

} // namespace glyphary
