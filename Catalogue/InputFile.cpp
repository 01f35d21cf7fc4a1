/*
 * Gives the loaders a common way to obtain text, code points and error sentences. read checks the
 * path, takes the bytes directly or through bzip2, and decodes them as UTF-8; the other functions
 * help parse and report on what it returns.
 */
#include "Catalogue/InputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>

namespace catalogue {

std::optional<QString> InputFile::read(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        *error = QStringLiteral("missing input file '%1'").arg(path);
        return std::nullopt;
    }
    QByteArray bytes;
    if (path.endsWith(QLatin1String(".bz2"))) {
        QProcess bzip2;
        // The path is passed as one argument without a shell, so spaces and quotes in it need no
        // escaping.
        bzip2.start(QStringLiteral("bzip2"), {QStringLiteral("-dc"), path});
        // Waits up to two minutes. A bzip2 that could not be started also makes waitForFinished
        // return false and ends here.
        if (!bzip2.waitForFinished(120000) || bzip2.exitStatus() != QProcess::NormalExit || bzip2.exitCode() != 0) {
            *error = QStringLiteral("broken input file '%1': bzip2 could not decompress it").arg(path);
            return std::nullopt;
        }
        bytes = bzip2.readAllStandardOutput();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("unreadable input file '%1': %2").arg(path, file.errorString());
            return std::nullopt;
        }
        bytes = file.readAll();
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // The decoding takes place in the conversion to QString above, so the error state has to be
    // read after it.
    if (decoder.hasError()) {
        *error = QStringLiteral("broken input file '%1': not UTF-8 text").arg(path);
        return std::nullopt;
    }
    return text;
}

QString InputFile::brokenLine(const QString& path, qsizetype line, const QString& reason)
{
    return QStringLiteral("broken input file '%1' line %2: %3").arg(path).arg(line).arg(reason);
}

QString textFromScalars(const char32_t* scalars, qsizetype count)
{
    QString text;
    // A scalar above U+FFFF takes two UTF-16 units, so twice the count is the upper bound.
    text.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i) text += QChar::fromUcs4(scalars[i]);
    return text;
}

std::optional<char32_t> parseHex(QStringView text)
{
    // Six digits are enough for the largest code point, 10FFFF.
    if (text.isEmpty() || text.size() > 6) return std::nullopt;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0x10FFFF) return std::nullopt;
    // toUInt tolerates more than bare digits, such as a sign, so each character is checked too.
    // Surrogates such as D800 pass, which loadUnicodeData needs for its ranges.
    for (QChar c : text)
        if (!isxdigit(c.toLatin1())) return std::nullopt;
    return char32_t(value);
}

} // namespace catalogue
