#pragma once
// Strict percent decoding: "%" must be followed by two hex digits and the
// decoded bytes must be UTF-8, and the text may hold no unpaired surrogate; otherwise
// there is no result (Qt's own decoder keeps invalid sequences as they are). A leading
// U+FEFF ("%EF%BB%BF") is a character of the result.
#include <QString>
#include <optional>

namespace ostrel {

std::optional<QString> removingPercentEncoding(const QString& text);

// addingPercentEncoding(withAllowedCharacters: .urlQueryAllowed): every UTF-8 byte
// outside the ASCII letters, digits and !$&'()*+,-./:;=?@_~ becomes "%XX" (upper-case
// hex); a space is "%20", a "#" "%23", a "%" "%25". Nothing for text with an unpaired surrogate.
std::optional<QString> addingPercentEncodingQueryAllowed(const QString& text);

// The scheme of a URL text ("glyphary-widget" of "glyphary-widget://U+0041"):
// a letter followed by letters, digits, "+", "-" or ".", up to the first ":";
// nothing when the text has no such scheme.
std::optional<QString> urlScheme(const QString& url);

} // namespace ostrel
