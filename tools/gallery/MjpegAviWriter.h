/*
 * Builds a whole AVI in memory and writes it to disk in one go. Each image becomes a separate
 * JPEG; the frames are then joined into one list while an index records where each begins. Headers
 * for a single video stream are put in front. Chunks are assembled from the inside out, because
 * each starts with the byte count of its contents.
 */
#pragma once
// Header only, so that the looping-video tests make their tiny videos the same way.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QtEndian>

namespace gallery {

// Writes a small Motion-JPEG AVI from images of one size at a frame rate:
// a video any media backend decodes, made without an encoder.
class MjpegAviWriter {
public:
    static bool write(const QString& path, const QList<QImage>& images, int fps)
    {
        if (images.isEmpty() || fps <= 0) return false;
        // The headers carry this one size for the whole video, so callers must pass images of
        // equal size.
        const QSize size = images.first().size();
        QList<QByteArray> frames;
        for (const QImage& image : images) {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, "JPEG", 90)) return false;
            frames << jpeg;
        }
        QByteArray movi = "movi";
        QByteArray index;
        for (const QByteArray& frame : frames) {
            // The offset is taken before the frame is appended and counts from the "movi" tag, so
            // the first is 4. A 101-byte JPEG occupies 8 + 101 + 1 = 110 bytes, which puts the
            // second at 114.
            index += "00dc" + u32(0x10) + u32(movi.size()) + u32(frame.size());
            movi += chunk("00dc", frame);
        }
        // Integer division: 30 fps gives 33333 microseconds per frame. The stream header below
        // holds the exact rate as fps over 1.
        QByteArray avih = u32(1000000 / fps) + u32(0) + u32(0) + u32(0x10) + u32(frames.size()) + u32(0) + u32(1) + u32(1 << 16) +
                          u32(size.width()) + u32(size.height()) + u32(0) + u32(0) + u32(0) + u32(0);
        QByteArray strh = QByteArray("vids") + "MJPG" + u32(0) + u32(0) + u32(0) + u32(1) + u32(fps) + u32(0) + u32(frames.size()) +
                          u32(1 << 16) + u32(0xFFFFFFFF) + u32(0) + u16(0) + u16(0) + u16(size.width()) + u16(size.height());
        QByteArray strf = u32(40) + u32(size.width()) + u32(size.height()) + u16(1) + u16(24) + "MJPG" +
                          u32(size.width() * size.height() * 3) + u32(0) + u32(0) + u32(0) + u32(0);
        const QByteArray strl = list("strl", chunk("strh", strh) + chunk("strf", strf));
        const QByteArray hdrl = list("hdrl", chunk("avih", avih) + strl);
        const QByteArray body = QByteArray("AVI ") + hdrl + chunk("LIST", movi) + chunk("idx1", index);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(chunk("RIFF", body)) > 0;
    }

private:
    static QByteArray u32(quint32 v)
    {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray u16(quint16 v)
    {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray chunk(const char* id, const QByteArray& data)
    {
        QByteArray c = QByteArray(id) + u32(data.size()) + data;
        // Chunks must start at even offsets. The pad byte is not counted in the size field.
        if (data.size() % 2) c += '\0';
        return c;
    }
    static QByteArray list(const char* type, const QByteArray& data) { return chunk("LIST", QByteArray(type) + data); }
};

} // namespace gallery
