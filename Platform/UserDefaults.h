#pragma once
// The user-defaults store: the application's standard defaults in
// $XDG_CONFIG_HOME/glyphary/<program>.json, named suites beside it, and an
// in-memory global domain that mirrors the desktop settings ("AppleInterfaceStyle").
// Reads of the standard store fall back to the global domain, as the
// platform's search list does.
#include "Platform/KeyValueFile.h"

#include <QObject>
#include <optional>

namespace platform {

class UserDefaults : public QObject {
    Q_OBJECT
public:
    static UserDefaults& standard();
    // A named suite; nullptr when the name is refused (empty, the program's own
    // identifier, or not a plain file name).
    static UserDefaults* suite(const QString& name);
    static UserDefaults& globalDomain();

    // The folder the files live in ($XDG_CONFIG_HOME/glyphary).
    static QString directory();

    QString path() const { return m_file.path(); }

    // value(forKey:): the stored object of whatever kind; invalid when absent.
    QVariant object(const QString& key) const;
    bool contains(const QString& key) const { return object(key).isValid(); }

    // Strict reads: a value only when the key holds that kind.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integerValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QDateTime> dateValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;
    std::optional<QVariantList> arrayValue(const QString& key) const;
    std::optional<QVariantMap> dictionaryValue(const QString& key) const;

    // The platform's coercing reads (bool(forKey:), integer(forKey:), ...):
    // numbers and texts convert, anything else gives false / 0 / 0.0.
    bool boolForKey(const QString& key) const;
    qint64 integerForKey(const QString& key) const;
    double doubleForKey(const QString& key) const;
    // Text, or a number's text; nothing otherwise.
    std::optional<QString> stringForKey(const QString& key) const;

    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Re-reads the file (a change another process made).
    void synchronize();
    // Removes every key of this store (not of the global domain); false when the file could not be written.
    bool clear();
    QVariantMap dictionaryRepresentation() const;

signals:
    void changed(const QString& key);
    void externallyChanged(const QStringList& keys);

private:
    UserDefaults(const QString& path, UserDefaults* fallback);
    KeyValueFile m_file;
    UserDefaults* m_fallback;
};

} // namespace platform
