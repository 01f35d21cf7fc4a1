#include "Platform/Utf8.h"

namespace platform {

std::optional<QString> strictlyDecodedUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

bool hasUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate()) return true;
            ++i;
        } else if (c.isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

QJsonDocument parsedJson(const QByteArray& bytes, QJsonParseError* error)
{
    // Outside a string a U+FEFF can only stand first; every later one is in a string or a
    // key, where the escape means the same character and survives Qt's reader.
    static const QByteArray mark("\xEF\xBB\xBF");
    const qsizetype first = bytes.indexOf(mark, bytes.startsWith(mark) ? 3 : 0);
    if (first < 0) return QJsonDocument::fromJson(bytes, error);
    QByteArray escaped = bytes.left(first);
    escaped.reserve(bytes.size() + 16);
    for (qsizetype i = first; i < bytes.size();) {
        if (bytes.at(i) == mark.at(0) && QByteArrayView(bytes).sliced(i).startsWith(mark)) {
            // After an escaping back slash the mark is invalid JSON and must stay so.
            qsizetype slashes = 0;
            while (i - slashes > 0 && bytes.at(i - slashes - 1) == '\\') ++slashes;
            escaped += slashes % 2 ? mark : QByteArray("\\ufeff");
            i += 3;
        } else {
            escaped += bytes.at(i++);
        }
    }
    return QJsonDocument::fromJson(escaped, error);
}

} // namespace platform
