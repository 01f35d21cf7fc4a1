#pragma once
// A map of typed values persisted as one readable JSON file. Every change is
// written at once and atomically (QSaveFile); a change another process made to
// the file is merged before writing and announced through externallyChanged().
// A malformed file is moved aside with an error line; it is never overwritten.
#include <QByteArray>
#include <QFileSystemWatcher>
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
    // else; encode leaves out, with an error line, a value that has no stored form.
    static std::optional<QVariantMap> decode(const QByteArray& bytes);
    static QByteArray encode(const QVariantMap& values);

    // Re-reads the file now; emits externallyChanged for keys that differ.
    void reload();

signals:
    void externallyChanged(const QStringList& keys);

private:
    bool parse(const QByteArray& bytes, QVariantMap& out) const;
    void load(bool initial);
    bool write();
    void moveAside(const QString& reason);
    void markUnreadable(const QString& reason);
    void watch();

    QString m_path;
    QVariantMap m_values;
    QByteArray m_lastSeen; // the file's bytes as we last read or wrote them
    QFileSystemWatcher m_watcher;
    bool m_unreadable = false; // the file exists but could not be read
};

} // namespace platform
