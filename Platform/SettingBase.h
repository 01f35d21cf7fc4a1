#pragma once
// What every declared setting shares, whatever its type: its key and store,
// its delayed write (flushed at quit with every other), the change signal,
// and following the store when another window or process writes the key.
// Setting<T> (Platform/Setting.h) adds the typed value.
#include "Platform/SettingWriter.h"

#include <QObject>
#include <QString>
#include <chrono>

namespace platform {

class UserDefaults;

class SettingBase : public QObject {
    Q_OBJECT
public:
    QString key() const { return m_key; }
    UserDefaults& store() const { return *m_store; }
    std::chrono::milliseconds delay() const { return m_writer.delay(); }
    bool isPending() const { return m_writer.isPending(); }
    // Writes a pending change now; nothing when none is pending.
    void flush() { m_writer.flush(); }
    // Takes the stored value now; a change of this object's not yet written stays.
    void reload();

signals:
    // The value changed: through set(), or another writer of the key (another window or process).
    void changed();
    // This object wrote its value to the store.
    void written();

protected:
    SettingBase(QString key, UserDefaults& store, std::chrono::milliseconds delay, QObject* parent);
    // A zero delay writes at once.
    void scheduleWrite();
    // For the typed destructor: a pending change is written, silently (its owner is going).
    void flushQuietly();
    virtual void writeValue() = 0;
    // Takes the stored value; true when it differs from the one held.
    virtual bool readValue() = 0;

private:
    void writeAndAnnounce();

    QString m_key;
    UserDefaults* m_store;
    SettingWriter m_writer;
    bool m_writing = false;
};

} // namespace platform
