/*
 * Resolves user folders, flattens a folder tree into a list of files, finds the application's URL
 * scheme, and checks and measures raw data. A failed listing, scheme lookup or decoding comes back
 * as an empty optional, and a failed listing also logs an error. The scheme may come from the
 * bundle's information or from a desktop entry; the latter is first put into the bundle's
 * list-of-maps shape, so that one reader serves both.
 */
#include "Ostrel/Foundation/Files/FileHelpers.h"

#include "Ostrel/Foundation/Files/ContentKinds.h"
#include "Platform/Bundle.h"
#include "Platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "Extension FileManager");
    return log;
}

// Walks depth first, with one set of canonical paths shared by the whole recursion. For a folder
// holding a.txt, b/c.txt and z.txt the result is a.txt, z.txt, b/c.txt, because subfolders wait
// until the folder's own files are collected.
std::optional<QStringList> listing(const QString& directory, QSet<QString>& entered)
{
    const QFileInfo info(directory);
    if (!info.exists()) {
        logger().error(platform::fmt("The folder “%s” doesn’t exist.", info.fileName()));
        return std::nullopt;
    }
    // A directory needs read permission to list its names and execute permission to reach the
    // entries behind them.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        logger().error(platform::fmt("The folder “%s” couldn’t be opened because you don’t have permission to view it.", info.fileName()));
        return std::nullopt;
    }
    // This must come before the descent, so that a link below pointing back here finds its target
    // in the set. The canonical path is used because one folder can be reached under several
    // names.
    entered.insert(info.canonicalFilePath());

    // Leaving out QDir::Hidden is what skips hidden items; QDir::System adds such entries as
    // broken links and sockets.
    const QFileInfoList items = QDir(directory).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    QStringList files;
    QStringList folders;
    for (const QFileInfo& item : items) {
        if (isFolder(item.filePath())) folders << item.filePath();
        else files << item.filePath();
    }
    for (const QString& folder : folders) {
        // A link back to a folder already entered would list it for ever.
        if (entered.contains(QFileInfo(folder).canonicalFilePath())) continue;
        if (const auto below = listing(folder, entered)) files << *below;
    }
    return files;
}

bool strictBase64(const QByteArray& text)
{
    if (text.size() % 4 != 0) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        // Padding may fill the last place or the last two. "QQ==" passes, while "QQ=A" fails at
        // index 2 because the next character is not "=". Empty text passes the whole check.
        const bool padding = c == '=' && i >= text.size() - 2 && (i == text.size() - 1 || text.at(i + 1) == '=');
        if (!alphabet && !padding) return false;
    }
    return true;
}
} // namespace

std::optional<QString> sandboxedURL(QStandardPaths::StandardLocation directory)
{
    const QStringList locations = QStandardPaths::standardLocations(directory);
    if (locations.isEmpty() || locations.first().isEmpty()) return std::nullopt;
    return locations.first();
}

QString existingUserFolder(QStandardPaths::StandardLocation directory)
{
    const std::optional<QString> folder = sandboxedURL(directory);
    return folder && QFileInfo(*folder).isDir() ? *folder : QDir::homePath();
}

std::optional<QStringList> allFileURLs(const QString& directory)
{
    QSet<QString> entered;
    return listing(directory, entered);
}

std::optional<QString> urlScheme(const QVariant& urlTypes)
{
    if (urlTypes.typeId() != QMetaType::QVariantList) return std::nullopt;
    const QVariantList entries = urlTypes.toList();
    // All entries are checked before one is used, so a single entry that is not a map rejects the
    // whole list.
    for (const QVariant& entry : entries)
        if (entry.typeId() != QMetaType::QVariantMap) return std::nullopt;
    for (const QVariant& entry : entries) {
        const QVariantMap map = entry.toMap();
        const QVariant schemes = map.value(QStringLiteral("CFBundleURLSchemes"));
        if (!map.contains(QStringLiteral("CFBundleURLSchemes")) || schemes.isNull()) continue;
        // The list built from a desktop entry arrives as a QStringList, which is a different
        // variant type from the QVariantList handled below.
        if (schemes.typeId() == QMetaType::QStringList) {
            const QStringList list = schemes.toStringList();
            if (list.isEmpty()) return std::nullopt;
            return list.first();
        }
        if (schemes.typeId() != QMetaType::QVariantList) return std::nullopt;
        const QVariantList list = schemes.toList();
        if (list.isEmpty()) return std::nullopt;
        // Each element must be text although only the first is returned.
        for (const QVariant& scheme : list)
            if (scheme.typeId() != QMetaType::QString) return std::nullopt;
        return list.first().toString();
    }
    return std::nullopt;
}

QVariant urlTypesOfDesktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inEntry = false;
    QStringList schemes;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Each group header switches reading on or off, so a MimeType line in another group is
            // ignored.
            inEntry = line == u"[Desktop Entry]";
            continue;
        }
        if (!inEntry || !line.startsWith(u"MimeType")) continue;
        const qsizetype equals = line.indexOf(u'=');
        // The prefix test above also lets through longer keys; comparing the trimmed name rejects
        // "MimeTypes=" but accepts "MimeType =".
        if (equals < 0 || line.left(equals).trimmed() != u"MimeType") continue;
        // The prefix is 17 characters long: "x-scheme-handler/demo" gives "demo", and the bare
        // prefix gives nothing.
        for (const QString& type : line.mid(equals + 1).split(u';', Qt::SkipEmptyParts))
            if (type.startsWith(u"x-scheme-handler/") && type.size() > 17) schemes << type.mid(17);
    }
    if (schemes.isEmpty()) return {};
    return QVariantList{QVariantMap{{QStringLiteral("CFBundleURLSchemes"), schemes}}};
}

std::optional<QString> urlScheme()
{
    const platform::Bundle& main = platform::Bundle::main();
    const QVariant declared = main.infoValue(QStringLiteral("CFBundleURLTypes"));
    // A declared value is final: if it proves unusable, the desktop entry is not consulted.
    if (declared.isValid()) return urlScheme(declared);
    return urlScheme(urlTypesOfDesktopEntry(main.resourcePath() + QStringLiteral("/../applications/") + main.identifier() + QStringLiteral(".desktop")));
}

std::optional<QByteArray> base64DecodedData(const QByteArray& data)
{
    if (!stringRepresentation(data)) return std::nullopt;
    if (!strictBase64(data)) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    // Valid Base64 can still hold bytes that are not text: "/w==" decodes to the single byte 0xFF
    // and is refused here.
    if (!stringRepresentation(*decoded)) return std::nullopt;
    return *decoded;
}

// In an English locale 1,000,000 bytes read as 1.0 MB in the SI format and 976.6 KiB in the IEC
// one. The traditional format also divides by 1024 but keeps the SI unit names.
QString bytesFormatted(const QByteArray& data, ByteCountStyle style, const QLocale& locale)
{
    switch (style) {
    case ByteCountStyle::file:
    case ByteCountStyle::decimal: return locale.formattedDataSize(data.size(), 1, QLocale::DataSizeSIFormat);
    case ByteCountStyle::memory: return locale.formattedDataSize(data.size(), 1, QLocale::DataSizeTraditionalFormat);
    case ByteCountStyle::binary: return locale.formattedDataSize(data.size(), 1, QLocale::DataSizeIecFormat);
    }
    return {};
}

std::optional<QString> stringRepresentation(const QByteArray& data)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens in this conversion to QString, so hasError() has to be asked afterwards.
    const QString text = decoder(data);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

} // namespace ostrel
