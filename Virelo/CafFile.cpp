/*
 * Turns the bytes of a CAF file into a complete WAV file in memory. wavData first walks the chunks
 * and collects the description and the audio bytes, then checks that the layout is one it can
 * convert, and only then rewrites the samples one by one behind a new header. Samples are
 * interpreted after the walk, so the two chunks may come in either order. Each refusal leaves
 * through fail, which sets the reason and returns none.
 */
#include "Virelo/CafFile.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace virelo {

namespace {
constexpr quint32 floatFlag = 1;        // kCAFLinearPCMFormatFlagIsFloat
constexpr quint32 littleEndianFlag = 2; // kCAFLinearPCMFormatFlagIsLittleEndian
// The sample rate takes 8 bytes and the six fields after it 4 each: 8 + 6 * 4 = 32.
constexpr int descSize = 32;

struct Description {
    double sampleRate = 0;
    QByteArray formatId;
    quint32 flags = 0;
    quint32 bytesPerPacket = 0;
    quint32 framesPerPacket = 0;
    quint32 channels = 0;
    quint32 bits = 0;
};

quint32 be32(const char* p) { return qFromBigEndian<quint32>(p); }

std::optional<QByteArray> fail(QString* error, const QString& reason)
{
    if (error) *error = reason;
    return std::nullopt;
}

// One sample of `bytes` bytes as a signed integer in the file's byte order.
qint64 integerSample(const char* p, int bytes, bool littleEndian)
{
    quint64 value = 0;
    for (int i = 0; i < bytes; ++i) {
        const auto byte = quint64(quint8(p[littleEndian ? i : bytes - 1 - i]));
        value |= byte << (8 * i);
    }
    // Moves the sample's top bit to bit 63 and back, which copies the sign into the upper bits:
    // two bytes holding FFFE are shifted by 48 and become -2. The size must be 1 to 8, since 0
    // would shift by 64.
    const int shift = 64 - 8 * bytes;
    return qint64(value << shift) >> shift;
}

double floatSample(const char* p, int bytes, bool littleEndian)
{
    char ordered[8];
    for (int i = 0; i < bytes; ++i) ordered[i] = p[littleEndian ? i : bytes - 1 - i];
    if (bytes == 4) {
        float value;
        std::memcpy(&value, ordered, 4);
        return value;
    }
    // Sizes other than 4 are read as 8 bytes; wavData lets only 32 and 64 bits through for
    // floating point.
    double value;
    std::memcpy(&value, ordered, 8);
    return value;
}

void append16(QByteArray& out, quint16 value) { out.append(char(value & 0xff)).append(char(value >> 8)); }
void append32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i) out.append(char((value >> (8 * i)) & 0xff));
}

QByteArray wavHeader(quint32 rate, quint16 channels, quint16 bits, quint32 dataBytes)
{
    QByteArray out("RIFF");
    // The 36 bytes are "WAVE" (4), the format chunk (8 + 16) and the header of the data chunk (8).
    append32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    append32(out, 16);
    append16(out, 1); // integer PCM
    append16(out, channels);
    append32(out, rate);
    // Bytes per second, then bytes per frame: 44100 Hz in 16-bit stereo gives 176400 and 4.
    append32(out, rate * channels * (bits / 8));
    append16(out, quint16(channels * (bits / 8)));
    append16(out, bits);
    out.append("data");
    append32(out, dataBytes);
    return out;
}
} // namespace

std::optional<QByteArray> CafFile::wavData(const QByteArray& caf, QString* error)
{
    if (caf.size() < 8 || !caf.startsWith("caff") || qFromBigEndian<quint16>(caf.constData() + 4) != 1)
        return fail(error, QStringLiteral("not a CAF file"));

    std::optional<Description> desc;
    QByteArray samples;
    bool haveData = false;
    qsizetype offset = 8;
    // A chunk header is 12 bytes, a 4-byte type and an 8-byte size; a shorter rest at the end is
    // ignored. The size is checked against what is left, so the offset moves forward by at least
    // 12 and never passes the end. Unknown chunks are skipped, and of repeated ones the last
    // counts.
    while (offset + 12 <= caf.size()) {
        const QByteArray type = caf.mid(offset, 4);
        const qint64 declared = qFromBigEndian<qint64>(caf.constData() + offset + 4);
        const qsizetype body = offset + 12;
        const qint64 available = caf.size() - body;
        // Only the audio data may leave its size open (-1: to the end of the file).
        const qint64 size = (declared == -1 && type == "data") ? available : declared;
        if (size < 0 || size > available) return fail(error, QStringLiteral("chunk '%1' runs past the end").arg(QString::fromLatin1(type)));
        if (type == "desc") {
            if (size < descSize) return fail(error, QStringLiteral("description too short"));
            const char* p = caf.constData() + body;
            Description d;
            d.sampleRate = qFromBigEndian<double>(p);
            d.formatId = QByteArray(p + 8, 4);
            d.flags = be32(p + 12);
            d.bytesPerPacket = be32(p + 16);
            d.framesPerPacket = be32(p + 20);
            d.channels = be32(p + 24);
            d.bits = be32(p + 28);
            desc = d;
        } else if (type == "data") {
            if (size < 4) return fail(error, QStringLiteral("audio data too short"));
            samples = caf.mid(body + 4, size - 4); // after the edit count
            haveData = true;
        }
        offset = body + size;
    }
    if (!desc) return fail(error, QStringLiteral("no audio description"));
    if (!haveData) return fail(error, QStringLiteral("no audio data"));
    if (desc->formatId != "lpcm") return fail(error, QStringLiteral("encoding '%1' is not linear PCM").arg(QString::fromLatin1(desc->formatId)));

    const bool isFloat = desc->flags & floatFlag;
    const bool littleEndian = desc->flags & littleEndianFlag;
    const int sampleBytes = int(desc->bits / 8);
    const bool depthOk = isFloat ? (desc->bits == 32 || desc->bits == 64) : (desc->bits % 8 == 0 && sampleBytes >= 1 && sampleBytes <= 4);
    // The depth check also keeps sampleBytes from being 0, which the division below relies on.
    // Samples must be packed without padding: 24-bit stereo needs exactly 2 * 3 = 6 bytes per
    // packet.
    if (!depthOk || desc->channels == 0 || desc->channels > 8 || desc->framesPerPacket != 1
        || desc->bytesPerPacket != desc->channels * quint32(sampleBytes))
        return fail(error, QStringLiteral("unsupported sample layout"));
    if (!std::isfinite(desc->sampleRate) || desc->sampleRate < 1000 || desc->sampleRate > 384000)
        return fail(error, QStringLiteral("unsupported sample rate"));

    // An incomplete sample at the end is dropped: 10 bytes of 4-byte samples give 2.
    const qsizetype count = samples.size() / sampleBytes;
    const int outBytes = isFloat ? 2 : sampleBytes;
    QByteArray pcm;
    pcm.reserve(count * outBytes);
    for (qsizetype i = 0; i < count; ++i) {
        const char* p = samples.constData() + i * sampleBytes;
        if (isFloat) {
            // Values beyond full scale are capped, so 1.5 becomes 32767 and -1.5 becomes -32767;
            // 0.5 rounds to 16384.
            const double value = std::clamp(floatSample(p, sampleBytes, littleEndian), -1.0, 1.0);
            append16(pcm, quint16(qint16(std::lround(value * 32767.0))));
        } else if (sampleBytes == 1) {
            // Shifts the signed range up by 128: -128 becomes 0, 0 becomes 128 and 127 becomes
            // 255.
            pcm.append(char(quint8(integerSample(p, 1, true) + 128))); // WAV's 8-bit samples are unsigned
        } else {
            const qint64 value = integerSample(p, sampleBytes, littleEndian);
            for (int b = 0; b < sampleBytes; ++b) pcm.append(char((quint64(value) >> (8 * b)) & 0xff));
        }
    }
    const quint32 rate = quint32(std::lround(desc->sampleRate));
    QByteArray wav = wavHeader(rate, quint16(desc->channels), quint16(outBytes * 8), quint32(pcm.size())) + pcm;
    if (pcm.size() % 2) wav.append('\0'); // a RIFF chunk ends on an even offset
    return wav;
}

} // namespace virelo
