/*
 * Converts query text to and from percent encoding and splits the scheme off a URL, giving an
 * empty optional for input that does not fit. The decoder works on the UTF-8 bytes of the text and
 * gathers plain and decoded bytes in one buffer. That buffer becomes text only at the end, because
 * one character can be spread over several escapes. The functions share no state.
 */
#include "Ostrel/Foundation/UrlCoding.h"

#include "Platform/Utf8.h"

namespace ostrel {
namespace {
int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}
} // namespace

std::optional<QString> addingPercentEncodingQueryAllowed(const QString& text)
{
    if (!QStringView(text).isValidUtf16()) return std::nullopt;
    // toPercentEncoding keeps the unreserved letters, digits and -._~ by itself.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(QByteArrayLiteral("!$&'()*+,/:;=?@")));
}

std::optional<QString> removingPercentEncoding(const QString& text)
{
    // An unpaired surrogate has no UTF-8 form (toUtf8 would make it "?").
    if (platform::hasUnpairedSurrogate(text)) return std::nullopt;
    QByteArray bytes;
    bytes.reserve(text.size());
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (c != '%') {
            bytes += c;
            continue;
        }
        // Two bytes must follow the percent sign: in "a%4" i is 1 and the size 3, so 3 >= 3 ends
        // the decoding.
        if (i + 2 >= utf8.size()) return std::nullopt;
        const int high = hexValue(QChar(utf8.at(i + 1)));
        const int low = hexValue(QChar(utf8.at(i + 2)));
        if (high < 0 || low < 0) return std::nullopt;
        bytes += char(high * 16 + low);
        i += 2;
    }
    return platform::strictlyDecodedUtf8(bytes);
}

std::optional<QString> urlScheme(const QString& url)
{
    const qsizetype colon = url.indexOf(u':');
    // A colon at position 0 would leave an empty scheme, and at(0) below needs a character.
    if (colon <= 0) return std::nullopt;
    const QString scheme = url.left(colon);
    if (!scheme.at(0).isLetter() || scheme.at(0).unicode() > 0x7f) return std::nullopt;
    for (const QChar c : scheme) {
        const bool ok = (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'+' || c == u'-' || c == u'.';
        if (!ok) return std::nullopt;
    }
    return scheme;
}

} // namespace ostrel
