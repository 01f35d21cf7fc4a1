// CAF files of linear PCM become WAV files with the same samples; anything
// else is refused with a reason, never read past its end.
#include "Virelo/CafFile.h"
#include "Virelo/Module.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Writes the low bytes of value with the most significant first, because CAF headers are
// big-endian: be(1, 4) gives 00 00 00 01. The shift stays below 64 bits as long as no more than 8
// bytes are asked for.
QByteArray be(quint64 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i) out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// A size of -2 stands for the body's real length. Another value is written as given, so a test can
// claim 1000 bytes for a body of six, or pass -1 for an open end. The type has to supply four
// characters, since exactly four are copied.
QByteArray chunk(const char* type, const QByteArray& body, qint64 size = -2)
{
    return QByteArray(type, 4) + be(quint64(size == -2 ? body.size() : size), 8) + body;
}

// The body is 32 bytes: rate 8, then format, flags, bytes per packet, frames per packet, channels
// and bits at 4 each. Bytes per packet follow from the layout, so 16-bit stereo gives 2 * 16 / 8 =
// 4.
QByteArray desc(const char* format, quint32 flags, quint32 channels, quint32 bits, double rate = 22050)
{
    quint64 rateBits;
    // The bit pattern of the double is copied, as a cast to an integer would store the number
    // 22050 instead of its floating-point form.
    std::memcpy(&rateBits, &rate, 8);
    return chunk("desc", be(rateBits, 8) + QByteArray(format, 4) + be(flags, 4) + be(channels * bits / 8, 4) + be(1, 4)
                             + be(channels, 4) + be(bits, 4));
}

QByteArray caf(const QByteArray& chunks) { return QByteArray("caff") + be(1, 2) + be(0, 2) + chunks; }
// The four zero bytes are the edit count that precedes the samples. They count towards the chunk
// size, so two sample bytes make a size of 6.
QByteArray data(const QByteArray& samples) { return chunk("data", be(0, 4) + samples); }

struct Wav {
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    QByteArray samples;
};

// Reads the fields at fixed offsets, which fits a 16-byte fmt chunk followed directly by the data
// chunk at byte 36. With another layout the result keeps its zeros or empty samples, and the
// comparisons in the tests fail.
Wav parseWav(const QByteArray& wav)
{
    Wav out;
    if (!wav.startsWith("RIFF") || wav.mid(8, 8) != "WAVEfmt ") return out;
    out.format = qFromLittleEndian<quint16>(wav.constData() + 20);
    out.channels = qFromLittleEndian<quint16>(wav.constData() + 22);
    out.rate = qFromLittleEndian<quint32>(wav.constData() + 24);
    out.bits = qFromLittleEndian<quint16>(wav.constData() + 34);
    const quint32 size = qFromLittleEndian<quint32>(wav.constData() + 40);
    // The size field bounds the samples, so a pad byte behind them is not taken for sound.
    if (wav.mid(36, 4) == "data") out.samples = wav.mid(44, size);
    return out;
}
} // namespace

TEST(CafFile, LinearPcmOfEveryLayoutBecomesTheSameWavSamples)
{
    struct Case { const char* name; QByteArray caf; quint16 channels; quint16 bits; QByteArray samples; };
    const float half = 0.5f, minusOne = -1.0f;
    quint32 halfBits, minusOneBits;
    std::memcpy(&halfBits, &half, 4);
    std::memcpy(&minusOneBits, &minusOne, 4);
    // Flag 1 marks float samples and flag 2 little-endian ones, so 0 is a big-endian integer.
    // Signed 8-bit values move up by 128: 00 becomes 80 and 80 becomes 00. Floats fit a scale of
    // 32767: 0.5 gives 16383.5, rounded to 0x4000, and -1.0 gives -32767, which is 0x8001, stored
    // as 01 80.
    const Case cases[] = {
        {"16-bit little-endian", caf(desc("lpcm", 2, 1, 16) + data(QByteArray("\x01\x02\xff\x7f", 4))), 1, 16, QByteArray("\x01\x02\xff\x7f", 4)},
        {"16-bit big-endian, stereo", caf(desc("lpcm", 0, 2, 16) + data(QByteArray("\x01\x02\x80\x00", 4))), 2, 16, QByteArray("\x02\x01\x00\x80", 4)},
        {"24-bit big-endian", caf(desc("lpcm", 0, 1, 24) + data(QByteArray("\x12\x34\x56", 3))), 1, 24, QByteArray("\x56\x34\x12", 3)},
        {"8-bit signed to WAV's unsigned", caf(desc("lpcm", 0, 1, 8) + data(QByteArray("\x00\x80\x7f", 3))), 1, 8, QByteArray("\x80\x00\xff", 3)},
        {"32-bit float big-endian to 16-bit", caf(desc("lpcm", 1, 1, 32) + data(be(halfBits, 4) + be(minusOneBits, 4))), 1, 16,
         QByteArray("\x00\x40\x01\x80", 4)},
        {"chunks after the data and an open data size",
         caf(desc("lpcm", 2, 1, 16) + chunk("free", QByteArray(3, '\0')) + chunk("data", be(0, 4) + QByteArray("\x05\x06", 2), -1)), 1, 16,
         QByteArray("\x05\x06", 2)},
    };
    for (const Case& c : cases) {
        QString error;
        const auto wav = virelo::CafFile::wavData(c.caf, &error);
        // Has to stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(wav) << c.name << ": " << error.toStdString();
        const Wav parsed = parseWav(*wav);
        EXPECT_EQ(parsed.format, 1) << c.name;
        EXPECT_EQ(parsed.channels, c.channels) << c.name;
        EXPECT_EQ(parsed.bits, c.bits) << c.name;
        EXPECT_EQ(parsed.rate, 22050u) << c.name;
        EXPECT_EQ(parsed.samples.toHex(), c.samples.toHex()) << c.name;
        // RIFF chunks are padded to an even length. The three-byte cases need this: 44 + 3 + 1 =
        // 48.
        EXPECT_EQ(wav->size() % 2, 0) << c.name;
    }
}

TEST(CafFile, RefusesWhatIsNoLinearPcmCafFile)
{
    // A valid description, so the cases built on it can fail only through the chunk that follows,
    // or its absence.
    const QByteArray good = desc("lpcm", 2, 1, 16);
    struct Case { const char* name; QByteArray bytes; const char* reason; };
    // A size of -1 means "up to the end of the file" for the data chunk alone. On 'free' it is
    // refused like a size that is too large, and so is -5 on the data chunk.
    const Case cases[] = {
        {"empty", {}, "not a CAF file"},
        {"a WAV file", QByteArray("RIFF\0\0\0\0WAVE", 12), "not a CAF file"},
        {"version 2", QByteArray("caff") + be(2, 2) + be(0, 2), "not a CAF file"},
        {"AAC", caf(desc("aac ", 0, 1, 0) + data("xx")), "encoding 'aac ' is not linear PCM"},
        {"no description", caf(data("xx")), "no audio description"},
        {"no data", caf(good), "no audio data"},
        {"chunk past the end", caf(good + chunk("data", be(0, 4) + "xx", 1000)), "chunk 'data' runs past the end"},
        {"open size on another chunk", caf(good + chunk("free", "", -1)), "chunk 'free' runs past the end"},
        {"negative size", caf(good + chunk("data", "", -5)), "chunk 'data' runs past the end"},
        {"short description", caf(chunk("desc", QByteArray(8, '\0')) + data("xx")), "description too short"},
        {"12-bit", caf(desc("lpcm", 0, 1, 12) + data("xx")), "unsupported sample layout"},
        {"no channels", caf(desc("lpcm", 0, 0, 16) + data("xx")), "unsupported sample layout"},
        {"zero rate", caf(desc("lpcm", 0, 1, 16, 0) + data("xx")), "unsupported sample rate"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(virelo::CafFile::wavData(c.bytes, &error)) << c.name;
        EXPECT_EQ(error, QString::fromLatin1(c.reason)) << c.name;
    }
}

TEST(CafFile, TheShippedSoundKeepsItsSamples)
{
    QFile file(virelo::module().pathForResource("2023-microwaveBing.caf", QString()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto wav = virelo::CafFile::wavData(bytes);
    ASSERT_TRUE(wav);
    const Wav parsed = parseWav(*wav);
    EXPECT_EQ(parsed.rate, 22050u);
    EXPECT_EQ(parsed.bits, 16);
    // 16-bit little-endian samples pass unchanged: they are the CAF's data after its edit count.
    const qsizetype data = bytes.indexOf("data");
    ASSERT_GT(data, 0);
    // The 16 bytes skipped are the chunk type (4), its size (8) and the edit count (4). The slice
    // runs to the end of the file, so the data chunk has to be the last one.
    EXPECT_EQ(parsed.samples, bytes.mid(data + 16));
}
