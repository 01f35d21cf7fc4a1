#include "Ostrel/Foundation/Files/ContentKinds.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <array>

namespace ostrel {
namespace {
// The content types of each kind, in the order they are compared. A type of the
// other platform with no counterpart in shared-mime-info (an abstract "any
// audio", a live photo) is left out: it matches nothing there either.
constexpr std::array folderTypes{"inode/directory"};
constexpr std::array imageTypes{"image/png", "image/jpeg", "image/tiff", "image/bmp", "image/heic", "image/x-dcraw"};
constexpr std::array audioTypes{"audio/x-caf", "audio/x-aiff", "audio/x-aifc", "audio/mp4", "audio/x-m4p",
    "audio/mpeg", "audio/x-wav"};
constexpr std::array videoTypes{"video/mpeg", "video/mp4", "video/x-m4v", "video/quicktime"};
constexpr std::array textTypes{"text/plain"};

template <std::size_t N>
bool isOneOf(const QString& path, const std::array<const char*, N>& names)
{
    // Read once per test (nothing is kept between calls).
    const auto type = utType(path);
    if (!type) return false;
    QMimeDatabase database;
    for (const char* name : names) {
        // Aliases ("audio/wav", "audio/x-m4a") resolve to the database's own name.
        if (*type == database.mimeTypeForName(QString::fromLatin1(name))) return true;
    }
    return false;
}
} // namespace

std::optional<QMimeType> utType(const QString& path)
{
    // A file URL names its local file; a URL of another scheme is no file.
    const QUrl url(path);
    const bool isFileUrl = path.startsWith(u"file:");
    if (!isFileUrl && url.scheme().size() > 1) return std::nullopt;
    const QFileInfo info(isFileUrl ? url.toLocalFile() : path);
    if (path.isEmpty() || info.filePath().isEmpty() || !info.exists() || !info.isReadable()) return std::nullopt;
    QMimeDatabase database;
    const QMimeType byContent = database.mimeTypeForFile(info, QMimeDatabase::MatchContent);
    if (info.isDir()) return byContent;
    const QMimeType byName = database.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    // The name refines a generic answer of the bytes (a CSV file's bytes only say "text"),
    // never overrules a specific one (a PNG named ".txt" stays a PNG).
    const bool generic = byContent.isDefault() || byContent.name() == u"text/plain";
    if (generic && byName.isValid() && !byName.isDefault() && (byContent.isDefault() || byName.inherits(byContent.name())))
        return byName;
    if (!byContent.isValid()) return std::nullopt;
    return byContent;
}

bool isFolder(const QString& path) { return isOneOf(path, folderTypes); }
bool isImage(const QString& path) { return isOneOf(path, imageTypes); }
bool isAudio(const QString& path) { return isOneOf(path, audioTypes); }
bool isVideo(const QString& path) { return isOneOf(path, videoTypes); }
bool isText(const QString& path) { return isOneOf(path, textTypes); }

} // namespace ostrel
