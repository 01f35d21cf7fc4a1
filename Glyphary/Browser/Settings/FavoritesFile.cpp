#include "Glyphary/Browser/Settings/FavoritesFile.h"

#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

namespace glyphary {

namespace {

const platform::Logger& logger()
{
    static const platform::Logger instance(platform::subsystem::application, "FavoritesFile");
    return instance;
}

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
    return ok && value <= 0x10FFFF;
}

} // namespace

QString FavoritesFile::defaultFileName(const QString& isoDate) { return isoDate + QStringLiteral("-glyphary-favorite-unicodes.json"); }

bool FavoritesFile::isCodePointText(const QString& text)
{
    if (text.isEmpty()) return false;
    for (QStringView token : QStringView(text).split(u' '))
        if (!isCodePointToken(token)) return false;
    return true;
}

FavoritesFile::Problem FavoritesFile::write(const QStringList& favorites, const QString& path)
{
    QStringList sorted = favorites;
    sorted.sort(Qt::CaseSensitive);
    const auto text = ostrel::jsonString(sorted);
    if (!text) {
        logger().error(QStringLiteral("Unable to encode the favourites."));
        return Problem::notWritable;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text->toUtf8()) < 0 || !file.commit()) {
        logger().error(platform::fmt("Unable to write '%s': %s", path, file.errorString()));
        return Problem::notWritable;
    }
    return Problem::none;
}

FavoritesFile::ReadResult FavoritesFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(platform::fmt("Unable to read '%s': %s", path, file.errorString()));
        return {std::nullopt, Problem::unreadable, {}};
    }
    // A special file may report no size: read one byte more than allowed to tell.
    if (file.size() > maximumFileSize) return {std::nullopt, Problem::tooLarge, {}};
    const QByteArray data = file.read(maximumFileSize + 1);
    if (data.size() > maximumFileSize) return {std::nullopt, Problem::tooLarge, {}};
    if (file.error() != QFileDevice::NoError) {
        logger().error(platform::fmt("Unable to read '%s': %s", path, file.errorString()));
        return {std::nullopt, Problem::unreadable, {}};
    }
    return parse(data);
}

FavoritesFile::ReadResult FavoritesFile::parse(const QByteArray& data)
{
    if (data.size() > maximumFileSize) return {std::nullopt, Problem::tooLarge, {}};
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
    for (const QString& entry : *strings)
        if (!isCodePointText(entry)) return {std::nullopt, Problem::notCodePoints, entry};
    return {strings, Problem::none, {}};
}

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
