/*
 * Moves favourites to and from a JSON array of code-point texts such as "U+1F44D U+1F3FD". Writing
 * drops entries that are not such texts, sorts the rest and hands the finished text to an atomic
 * writer. Reading loads the file under a size limit, and parse then refuses the whole list at the
 * first fault, which it reports as a Problem value, with the entry where one is to blame. A list
 * that was read can be joined to the current favourites with merged.
 */
#include "Glyphary/Browser/Settings/FavoritesFile.h"

#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/AtomicFileWriter.h"
#include "Platform/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glyphary {

namespace {

const platform::Logger& logger()
{
    static const platform::Logger instance(platform::subsystem::application, "FavoritesFile");
    return instance;
}

// Accepts one spelling per code point, so equal favourites are equal strings: "U+0041" passes,
// while "U+41", "U+00041" and lowercase digits do not.
bool isCodePointToken(QStringView token)
{
    if (!token.startsWith(u"U+")) return false;
    const QStringView digits = token.mid(2);
    if (digits.size() < 4 || digits.size() > 6) return false;
    if (digits.size() > 4 && digits.front() == u'0') return false;
    for (QChar c : digits)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return false;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // Six digits can go past the last code point, 10FFFF, and the surrogates D800 to DFFF are no
    // characters of their own.
    return ok && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
}

// More code points than a favourite may name (told apart from other faults for the message).
bool isTooLong(const QString& text)
{
    // "U+10FFFF" and a space for each code point.
    constexpr qsizetype maximumLength = FavoritesFile::maximumCodePointsPerEntry * 9 - 1;
    // If the limit were 10, the longest text would have 10 * 9 - 1 = 89 characters, and ten spaces
    // would already mean eleven tokens.
    return text.size() > maximumLength || text.count(u' ') >= FavoritesFile::maximumCodePointsPerEntry;
}

QString errnoText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Reads at most limit bytes of a regular file. The file is opened without blocking
// (a FIFO would wait for a writer) and checked on the open descriptor, so nothing can
// swap it for another between the check and the read.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, FavoritesFile::Problem* problem)
{
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, and O_NOCTTY keeps a
    // terminal device from becoming the controlling terminal.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        logger().error(platform::fmt("Unable to read '%s': %s", path, errnoText(errno)));
        *problem = FavoritesFile::Problem::unreadable;
        return std::nullopt;
    }
    struct stat status {};
    // Stays empty unless the file is read to its end within the limit; each branch below runs on
    // to the close.
    std::optional<QByteArray> result;
    if (::fstat(fd, &status) != 0) {
        logger().error(platform::fmt("Unable to read '%s': %s", path, errnoText(errno)));
        *problem = FavoritesFile::Problem::unreadable;
    } else if (!S_ISREG(status.st_mode)) {
        logger().error(platform::fmt("Unable to read '%s': it is not a regular file", path));
        *problem = FavoritesFile::Problem::notRegularFile;
    } else if (status.st_size > limit) {
        *problem = FavoritesFile::Problem::tooLarge;
    } else {
        // A file that grows while it is read: one byte more than allowed tells.
        QByteArray data(qsizetype(limit + 1), Qt::Uninitialized);
        qsizetype filled = 0;
        // One read may return less than asked, so each pass carries on after the bytes already
        // there. With a limit of 100 the buffer holds 101: a file of 100 bytes ends on a read of
        // 0, while a full buffer means too large.
        for (;;) {
            const ssize_t got = ::read(fd, data.data() + filled, size_t(data.size() - filled));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                logger().error(platform::fmt("Unable to read '%s': %s", path, errnoText(errno)));
                *problem = FavoritesFile::Problem::unreadable;
                break;
            }
            filled += got;
            if (got == 0 || filled == data.size()) {
                // Cuts off the part of the buffer that was never filled.
                data.truncate(filled);
                if (filled > limit) *problem = FavoritesFile::Problem::tooLarge;
                else result = data;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

} // namespace

QString FavoritesFile::defaultFileName(const QString& isoDate) { return isoDate + QStringLiteral("-glyphary-favorite-unicodes.json"); }

bool FavoritesFile::isCodePointText(const QString& text)
{
    if (text.isEmpty() || isTooLong(text)) return false;
    // Splitting keeps empty parts, so a leading, trailing or doubled space gives an empty token
    // and fails the text.
    for (QStringView token : QStringView(text).split(u' '))
        if (!isCodePointToken(token)) return false;
    return true;
}

FavoritesFile::WriteResult FavoritesFile::write(const QStringList& favorites, const QString& path)
{
    WriteResult result;
    QStringList sorted;
    for (const QString& favorite : favorites) {
        // An unfit entry does not stop the export; it is counted in leftOut so the caller can
        // tell.
        if (isCodePointText(favorite)) sorted << favorite;
        else ++result.leftOut;
    }
    if (result.leftOut) logger().error(platform::fmt("Left %d entries that are no code-point text out of the export", int(result.leftOut)));
    // Only the entries that passed count here. The limit is the one parse applies, which would
    // refuse a longer list.
    if (sorted.size() > maximumEntryCount) {
        result.problem = Problem::tooManyEntries;
        return result;
    }
    // The order is that of the text, not of the numbers: "U+1F44D" comes before "U+2764". The file
    // thus does not depend on the order of the favourites.
    sorted.sort(Qt::CaseSensitive);
    const auto text = ostrel::jsonString(sorted);
    if (!text) {
        logger().error(QStringLiteral("Unable to encode the favourites."));
        result.problem = Problem::notWritable;
        return result;
    }
    if (!platform::AtomicFileWriter::write(path, text->toUtf8(), &result.reason, platform::AtomicFileWriter::Folder::mustExist)) {
        logger().error(platform::fmt("Unable to write '%s': %s", path, result.reason));
        result.problem = Problem::notWritable;
        return result;
    }
    result.written = sorted.size();
    return result;
}

FavoritesFile::ReadResult FavoritesFile::read(const QString& path)
{
    Problem problem = Problem::none;
    const auto data = readRegularFile(path, maximumFileSize, &problem);
    if (!data) return {std::nullopt, problem, {}};
    return parse(*data);
}

FavoritesFile::ReadResult FavoritesFile::parse(const QByteArray& data)
{
    // Data from read already keeps to this limit; the check covers a direct call.
    if (data.size() > maximumFileSize) return {std::nullopt, Problem::tooLarge, {}};
    // Stateless makes a sequence cut off at the end of the data an error instead of waiting for
    // more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data);
    if (decoder.hasError()) return {std::nullopt, Problem::notUtf8, {}};
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'[')) return {std::nullopt, Problem::notAnArray, {}};
    const auto strings = ostrel::stringArrayFrom(data);
    if (!strings) {
        // An array that parses but has a non-string element, or no valid JSON at all.
        const auto asArray = QJsonDocument::fromJson(data);
        return {std::nullopt, asArray.isArray() ? Problem::notAllStrings : Problem::notAnArray, {}};
    }
    if (strings->size() > maximumEntryCount) return {std::nullopt, Problem::tooManyEntries, {}};
    for (const QString& entry : *strings) {
        // This test comes first because isCodePointText also fails for a text that is too long,
        // and the caller would then get the wrong problem.
        if (isTooLong(entry)) return {std::nullopt, Problem::entryTooLong, entry};
        if (!isCodePointText(entry)) return {std::nullopt, Problem::notCodePoints, entry};
    }
    return {strings, Problem::none, {}};
}

// Keeps the current favourites in their order and appends new ones in the order of the import.
// Current A, B with imported B, C, C gives A, B, C: the set also catches repeats within the
// import.
QStringList FavoritesFile::merged(const QStringList& current, const QStringList& imported)
{
    QStringList result = current;
    QSet<QString> present(current.begin(), current.end());
    for (const QString& entry : imported) {
        if (present.contains(entry)) continue;
        present.insert(entry);
        result << entry;
    }
    return result;
}

} // namespace glyphary
