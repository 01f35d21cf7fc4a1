#pragma once
// A zip archive of uncompressed ("stored") entries in memory, each entry's data
// starting on a 64-byte boundary (padding goes into the local header's extra
// field), as USDZ packages require. Entries keep the order they are added in.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace platform {

class StoredZipWriter {
public:
    static constexpr int alignment = 64;

    explicit StoredZipWriter(QDateTime modified = QDateTime::currentDateTime());
    // False for an empty or over-long name, or when the archive would pass 4 GiB.
    bool addFile(const QString& name, const QByteArray& data);
    // The archive with its central directory.
    QByteArray finish() const;

    static quint32 crc32(const QByteArray& data);

private:
    struct Entry {
        QByteArray name;
        quint32 crc;
        quint32 size;
        quint32 offset;
    };
    QByteArray m_body;
    QList<Entry> m_entries;
    quint16 m_dosTime;
    quint16 m_dosDate;
};

} // namespace platform
