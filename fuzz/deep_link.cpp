// The deep-link handler: a URL text as the desktop hands it over. Input starting with
// byte 0x01 is read as UTF-16LE (so unpaired surrogates reach the handler), else as UTF-8.
// What the handler posts is compared with a decoding of the URL done here on its own
// terms, and the decoded text must come back from its percent-encoded form.
#include "FuzzSupport.h"
#include "Glyphary/Core/AppDelegate.h"
#include "Glyphary/Core/UniversalLinkCoordinator.h"
#include "Ostrel/Foundation/UrlCoding.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Utf8.h"

#include <optional>
#include <vector>

namespace {
int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

void appendUtf8(std::vector<unsigned char>& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<unsigned char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<unsigned char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<unsigned char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<unsigned char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<unsigned char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<unsigned char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<unsigned char>(0x80 | (c & 0x3F)));
    }
}

void appendUtf16(QString& out, char32_t c)
{
    if (c < 0x10000) {
        out += QChar(char16_t(c));
    } else {
        out += QChar(char16_t(0xD800 + ((c - 0x10000) >> 10)));
        out += QChar(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF, nothing cut short.
std::optional<QString> strictUtf8(const std::vector<unsigned char>& bytes)
{
    QString out;
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char lead = bytes[i];
        int extra;
        char32_t c;
        char32_t minimum;
        if (lead < 0x80) { extra = 0; c = lead; minimum = 0; }
        else if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; minimum = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; minimum = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; minimum = 0x10000; }
        else return std::nullopt;
        if (i + size_t(extra) >= bytes.size()) return std::nullopt; // cut short
        for (int k = 1; k <= extra; ++k) {
            const unsigned char b = bytes[i + size_t(k)];
            if ((b & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        appendUtf16(out, c);
        i += size_t(extra) + 1;
    }
    return out;
}

// The text of a percent-encoded URL part: the characters' UTF-8 bytes with each "%XX"
// replaced by its byte, read as strict UTF-8. Nothing for a broken escape or an unpaired surrogate.
std::optional<QString> percentDecoded(const QString& text)
{
    std::vector<unsigned char> bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexDigit(text.at(i + 1).unicode());
            const int low = hexDigit(text.at(i + 2).unicode());
            if (high < 0 || low < 0) return std::nullopt;
            bytes.push_back(static_cast<unsigned char>(high * 16 + low));
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate()) return std::nullopt;
            appendUtf8(bytes, QChar::surrogateToUcs4(c, text.at(i + 1).unicode()));
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return std::nullopt;
        } else {
            appendUtf8(bytes, c);
        }
    }
    return strictUtf8(bytes);
}

// What the handler should post for url: the text after "glyphary://" or "glyphary-widget://"
// (every such prefix removed), decoded; nothing for any other scheme, a text with white space
// or control characters, or one that does not decode.
std::optional<QString> expectedPost(const QString& url)
{
    for (const QChar c : url)
        if (c.isSpace() || c.category() == QChar::Other_Control) return std::nullopt;
    const qsizetype colon = url.indexOf(u':');
    if (colon <= 0) return std::nullopt;
    const QString scheme = url.left(colon);
    if (scheme != QLatin1String("glyphary") && scheme != QLatin1String("glyphary-widget")) return std::nullopt;
    QString payload = url;
    payload.replace(scheme + QStringLiteral("://"), QString());
    return percentDecoded(payload);
}

bool onlyQueryAllowed(const QString& encoded)
{
    static const QString allowed = QStringLiteral("!$&'()*+,-./:;=?@_~%");
    for (const QChar c : encoded) {
        const char16_t u = c.unicode();
        const bool alphanumeric = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (!alphanumeric && !allowed.contains(c)) return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::prepare();
    const QByteArray input = fuzzsupport::bytes(data, size);
    QString url;
    if (!input.isEmpty() && input.at(0) == '\x01') {
        const QByteArray units = input.mid(1);
        url = QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / 2);
    } else {
        url = platform::decodedUtf8(input);
    }
    static QVariantList posted;
    static const bool observing = [] {
        platform::NotificationCenter::defaultCenter().addObserver(glyphary::UniversalLinkCoordinator::didReceiveDeepLink(), nullptr,
            [](const platform::Notification& notification) { posted << notification.object; });
        return true;
    }();
    (void)observing;
    posted.clear();
    glyphary::AppDelegate().application({url, url});
    FUZZ_CHECK(posted.size() <= 1);
    const std::optional<QString> expected = expectedPost(url);
    FUZZ_CHECK(posted.size() == (expected ? 1 : 0));
    if (expected) {
        FUZZ_CHECK(posted.first().toString() == *expected);
        FUZZ_CHECK(!platform::hasUnpairedSurrogate(*expected));
    }

    // The library's decoder agrees with the one here, and what it decodes comes back from its encoded form.
    const auto decoded = ostrel::removingPercentEncoding(url);
    const auto independent = percentDecoded(url);
    FUZZ_CHECK(decoded.has_value() == independent.has_value());
    if (decoded) {
        FUZZ_CHECK(*decoded == *independent);
        FUZZ_CHECK(!platform::hasUnpairedSurrogate(*decoded));
        const auto encoded = ostrel::addingPercentEncodingQueryAllowed(*decoded);
        FUZZ_CHECK(encoded.has_value());
        FUZZ_CHECK(onlyQueryAllowed(*encoded));
        FUZZ_CHECK(ostrel::removingPercentEncoding(*encoded) == decoded);
    }
    return 0;
}
