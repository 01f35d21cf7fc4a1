#pragma once
// The favourites file: a JSON array of code-point texts ("U+1F600", "U+0041 U+030A").
// Export writes the favourites sorted, atomically, so a failed write leaves an
// earlier file whole; import reads a file back and names what is wrong with it,
// and merging appends what is new behind the current favourites.
#include <QString>
#include <QStringList>
#include <optional>

namespace glyphary {

class FavoritesFile {
public:
    // Larger files are refused before they are read.
    static constexpr qint64 maximumFileSize = 10 * 1024 * 1024;

    enum class Problem { none, unreadable, tooLarge, notUtf8, notAnArray, notAllStrings, notCodePoints, notWritable };

    struct ReadResult {
        std::optional<QStringList> items;
        Problem problem = Problem::none;
        // The first entry that is not a code-point text, for the message.
        QString offendingEntry;
    };

    // "<date>-glyphary-favorite-unicodes.json".
    static QString defaultFileName(const QString& isoDate);
    // A code-point text as the catalogue writes them: "U+" and 4 to 6 upper-case
    // hexadecimal digits (no padding beyond 4) naming a scalar up to U+10FFFF, joined by single spaces.
    static bool isCodePointText(const QString& text);

    // Writes the favourites sorted; Problem::none on success.
    static Problem write(const QStringList& favorites, const QString& path);
    static ReadResult read(const QString& path);
    static ReadResult parse(const QByteArray& data);
    // The current favourites followed by the imported ones that are new, in file order.
    static QStringList merged(const QStringList& current, const QStringList& imported);
};

} // namespace glyphary
