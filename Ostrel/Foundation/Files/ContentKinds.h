#pragma once
// What kind of content a file holds: a folder, an image, audio, video or text.
// The content type comes from shared-mime-info (the file's bytes first, its name
// where the bytes say no more than "text" or "binary") and is compared for
// equality with fixed lists: a subtype of a listed type does not count. Nothing
// is kept between calls; a missing or unreadable file, or a URL of another scheme than
// "file:", has no type and is of no kind. Paths and file URLs are both accepted.
#include <QMimeType>
#include <QString>
#include <optional>

namespace ostrel {

std::optional<QMimeType> utType(const QString& path);

bool isFolder(const QString& path);
bool isImage(const QString& path);
bool isAudio(const QString& path);
bool isVideo(const QString& path);
bool isText(const QString& path);

} // namespace ostrel
