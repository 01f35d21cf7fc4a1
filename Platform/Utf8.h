#pragma once
// Text coding that keeps U+FEFF: QString::fromUtf8, QString::fromUcs4 and Qt's JSON
// reader drop a U+FEFF at the start of a text as a byte-order mark, but for this
// program it is a character like any other (one catalogue row's whole glyph, a
// favourite, a search term). Every decoding of outside bytes goes through here.
#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <optional>

namespace platform {

// UTF-8 bytes to text; invalid sequences become U+FFFD.
inline QString decodedUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

// Strict UTF-8: nothing when the bytes are not valid UTF-8.
std::optional<QString> strictlyDecodedUtf8(QByteArrayView bytes);

// Appends one Unicode scalar (QString::fromUcs4 of a single U+FEFF gives nothing).
inline void appendScalar(QString& text, char32_t scalar) { text += QStringView(QChar::fromUcs4(scalar)); }

// True when the text holds a high surrogate without a low one after it, or a lone low one:
// such a text has no UTF-8 form.
bool hasUnpairedSurrogate(QStringView text);

// QJsonDocument::fromJson that keeps a U+FEFF at the start of a string or key. A U+FEFF
// before the document's first character stays a byte-order mark and is skipped.
QJsonDocument parsedJson(const QByteArray& bytes, QJsonParseError* error = nullptr);

} // namespace platform
