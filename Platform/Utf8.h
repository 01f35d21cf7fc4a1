#pragma once
// UTF-8 bytes to text, keeping a leading U+FEFF: QString::fromUtf8 drops it,
// and for the catalogue it is a character like any other (one row's whole glyph).
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace platform {

inline QString decodedUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

} // namespace platform
