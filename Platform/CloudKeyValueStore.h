#pragma once
// The cloud key-value store's calls, backed by a file in
// $XDG_DATA_HOME/glyphary/. When another process changes the file, the store
// posts "NSUbiquitousKeyValueStoreDidChangeExternallyNotification" on the
// default notification centre with the reason and the changed keys.
#include "Platform/KeyValueFile.h"

#include <QObject>
#include <optional>

namespace platform {

inline constexpr const char* ubiquitousStoreDidChangeExternally = "NSUbiquitousKeyValueStoreDidChangeExternallyNotification";
inline constexpr const char* ubiquitousChangeReasonKey = "NSUbiquitousKeyValueStoreChangeReasonKey";
inline constexpr const char* ubiquitousChangedKeysKey = "NSUbiquitousKeyValueStoreChangedKeysKey";

class CloudKeyValueStore : public QObject {
    Q_OBJECT
public:
    static CloudKeyValueStore& defaultStore();
    static QString defaultPath();
    explicit CloudKeyValueStore(const QString& path, QObject* parent = nullptr);

    QVariant object(const QString& key) const { return m_file.value(key); }
    std::optional<QString> string(const QString& key) const;
    std::optional<QVariantList> array(const QString& key) const;
    std::optional<QVariantMap> dictionary(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    qint64 longLong(const QString& key) const;
    double doubleValue(const QString& key) const;
    // As in UserDefaults: boolValue only when the key holds a Boolean, boolForKey coerces
    // numbers and texts ("YES", "1") and answers false for anything else.
    std::optional<bool> boolValue(const QString& key) const;
    bool boolForKey(const QString& key) const;
    QVariantMap dictionaryRepresentation() const { return m_file.values(); }

    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Picks up what another process wrote; true (the file store is always reachable).
    bool synchronize();

private:
    KeyValueFile m_file;
};

} // namespace platform
