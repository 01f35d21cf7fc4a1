#pragma once
// A map of typed values persisted as one readable JSON file. Every change is
// written at once and atomically (AtomicFileWriter); a change another process made to
// the file is merged before writing and announced through externallyChanged().
// A file that is not a JSON object is moved aside with an error line; it is never
// overwritten. A value that does not decode (a date that names no time, a kind of a
// later build) costs that key alone: it is logged, left out of the values, and written
// back unchanged with the file until the key is set or removed, so nothing the user
// had is lost to one bad value.
#include <QByteArray>
#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace platform {

class KeyValueFile : public QObject {
    Q_OBJECT
public:
    // An empty path keeps the values in memory only.
    explicit KeyValueFile(const QString& path, QObject* parent = nullptr);

    QString path() const { return m_path; }
    QVariant value(const QString& key) const { return m_values.value(key); }
    bool contains(const QString& key) const { return m_values.contains(key); }
    QVariantMap values() const { return m_values; }
    QStringList keys() const { return m_values.keys(); }

    // False when the value is of no storable kind (nothing changes then).
    bool setValue(const QString& key, const QVariant& value);
    // False when the file could not be written (the values in memory change all the same).
    bool remove(const QString& key);
    bool clear();

    // The file's form: an object of typed values. decode gives nothing for anything
    // else, and leaves out, with an error line, a value that does not decode (its JSON
    // goes to *undecodable); encode leaves out, with an error line, a value that has no
    // stored form, and writes the undecodable values of keys that values does not hold.
    static std::optional<QVariantMap> decode(const QByteArray& bytes, QJsonObject* undecodable = nullptr);
    static QByteArray encode(const QVariantMap& values, const QJsonObject& undecodable = {});
    // The keys whose values in the file do not decode.
    QStringList undecodableKeys() const { return m_undecodable.keys(); }

    // Re-reads the file now; emits externallyChanged for keys that differ.
    void reload();

signals:
    void externallyChanged(const QStringList& keys);

private:
    bool parse(const QByteArray& bytes, QVariantMap& out);
    void load(bool initial);
    bool write();
    void moveAside(const QString& reason);
    void markUnreadable(const QString& reason);
    void watch();

    QString m_path;
    QVariantMap m_values;
    QJsonObject m_undecodable; // the file's values that do not decode, kept as they are
    QByteArray m_lastSeen; // the file's bytes as we last read or wrote them
    QFileSystemWatcher m_watcher;
    bool m_unreadable = false; // the file exists but could not be read
};

} // namespace platform
