/*
 * Builds the archive in one byte array: addFile appends a local header, padding and data and
 * remembers an Entry, and finish appends the central directory made from these entries. The
 * checksum, size and offset must agree in both places, so both are written from the same Entry.
 * All entries share the timestamp packed in the constructor.
 */
#include "Platform/Scene3D/StoredZipWriter.h"

#include <QtEndian>
#include <array>
#include <limits>

namespace platform {
namespace {

constexpr quint16 paddingFieldId = 0x1986; // an unregistered id: readers skip it
constexpr quint16 versionNeeded = 20;

// Zip fields are little-endian on every host, so the bytes are converted and not copied from
// memory.
void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

StoredZipWriter::StoredZipWriter(QDateTime modified)
{
    // The DOS date counts years from 1980, so earlier dates are raised to its first day.
    const QDate date = modified.date().year() >= 1980 ? modified.date() : QDate(1980, 1, 1);
    const QTime time = modified.time();
    m_dosDate = quint16(((date.year() - 1980) << 9) | (date.month() << 5) | date.day());
    // Seconds are stored in steps of two to fit five bits: 13:45:31 packs 13, 45 and 15 and reads
    // back as 13:45:30.
    m_dosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
}

quint32 StoredZipWriter::crc32(const QByteArray& data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            // One table entry is the effect of eight shifts with the reflected CRC-32 polynomial,
            // which lets the loop below take a whole byte at a time.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) crc = table[(crc ^ quint8(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool StoredZipWriter::addFile(const QString& name, const QByteArray& data)
{
    const QByteArray encoded = name.toUtf8();
    // The name length field has 16 bits, and it counts UTF-8 bytes, not characters.
    if (encoded.isEmpty() || encoded.size() > 0xFFFF) return false;
    // 30 is the fixed part of a local header. With an empty body and a 10-byte name the header
    // ends at 40, so 24 bytes of padding bring the data to 64.
    const qint64 headerEnd = m_body.size() + 30 + encoded.size();
    qint64 padding = (alignment - headerEnd % alignment) % alignment;
    // A 32-byte name ends at 62 and needs 2 bytes, too few for a field header, so 66 are used and
    // the data starts at 128.
    if (padding > 0 && padding < 4) padding += alignment; // an extra field needs its 4-byte header
    if (headerEnd + padding + data.size() > std::numeric_limits<quint32>::max() - 0xFFFF) return false;

    // Built before anything is appended, because the body size is the offset of this entry's
    // header.
    const Entry entry{encoded, crc32(data), quint32(data.size()), quint32(m_body.size())};
    put32(m_body, 0x04034b50);
    put16(m_body, versionNeeded);
    put16(m_body, 0x0800); // names are UTF-8
    put16(m_body, 0);      // stored
    put16(m_body, m_dosTime);
    put16(m_body, m_dosDate);
    put32(m_body, entry.crc);
    // Compressed and uncompressed size are equal for stored data.
    put32(m_body, entry.size);
    put32(m_body, entry.size);
    put16(m_body, quint16(encoded.size()));
    put16(m_body, quint16(padding));
    m_body.append(encoded);
    if (padding > 0) {
        put16(m_body, paddingFieldId);
        put16(m_body, quint16(padding - 4));
        m_body.append(QByteArray(padding - 4, '\0'));
    }
    m_body.append(data);
    m_entries.append(entry);
    return true;
}

QByteArray StoredZipWriter::finish() const
{
    // Working on a copy leaves the body unchanged, so finish can be called again and files can
    // still be added.
    QByteArray out = m_body;
    const quint32 directoryOffset = quint32(out.size());
    for (const Entry& e : m_entries) {
        put32(out, 0x02014b50);
        put16(out, 0x031E); // made by: Unix, version 3.0
        put16(out, versionNeeded);
        put16(out, 0x0800);
        put16(out, 0);
        put16(out, m_dosTime);
        put16(out, m_dosDate);
        put32(out, e.crc);
        put32(out, e.size);
        put32(out, e.size);
        put16(out, quint16(e.name.size()));
        put16(out, 0); // extra
        put16(out, 0); // comment
        put16(out, 0); // disk
        put16(out, 0); // internal attributes
        // The upper half holds the Unix mode: a regular file with permissions 0644.
        put32(out, 0100644u << 16);
        put32(out, e.offset);
        out.append(e.name);
    }
    const quint32 directorySize = quint32(out.size()) - directoryOffset;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(m_entries.size()));
    put16(out, quint16(m_entries.size()));
    put32(out, directorySize);
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

} // namespace platform
