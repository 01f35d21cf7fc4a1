#pragma once
// Locating a user directory, listing every file below a folder, the
// application's own URL scheme, and decoding and measuring data.
#include "Ostrel/Foundation/CollectionHelpers.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QLocale>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace ostrel {

// The user's own folder of that kind (the first the system reports); nothing when there is none.
std::optional<QString> sandboxedURL(QStandardPaths::StandardLocation directory);
// Where a file dialog starts: the user's own folder of that kind when it exists, otherwise
// the home folder (a dialog given a missing folder would start in the working directory).
QString existingUserFolder(QStandardPaths::StandardLocation directory);

// Every item below the folder that is not a folder: the folder's own files in
// name order, then those of its first subfolder (its own files before its
// subfolders'), then the next. Hidden items are skipped at every depth; a folder
// reached a second time (through a symbolic link) is not entered again. Nothing,
// after an error line, when the folder itself cannot be listed; an unlistable
// subfolder is skipped.
std::optional<QStringList> allFileURLs(const QString& directory);

// The first scheme of the first URL-type entry that declares any schemes; later
// entries are not consulted even when that entry's value is unusable.
std::optional<QString> urlScheme(const QVariant& urlTypes);
// The URL types a desktop entry declares: one entry whose schemes are its
// "x-scheme-handler/<scheme>" content types, in order; nothing without any.
QVariant urlTypesOfDesktopEntry(const QString& path);
// The main bundle's "CFBundleURLTypes", else those of the application's desktop
// entry ("<resources>/../applications/<identifier>.desktop").
std::optional<QString> urlScheme();

// UTF-8 text holding strict Base64 (no line breaks) of UTF-8 text: those bytes.
std::optional<QByteArray> base64DecodedData(const QByteArray& data);
inline qint64 bytes(const QByteArray& data) { return data.size(); }
enum class ByteCountStyle { file, memory, decimal, binary };
QString bytesFormatted(const QByteArray& data, ByteCountStyle style, const QLocale& locale = QLocale());
std::optional<QString> stringRepresentation(const QByteArray& data);

} // namespace ostrel
