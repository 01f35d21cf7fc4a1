#pragma once
// One persisted setting, declared once: its key, its type and default, its
// write delay and how its value is stored (SettingDeclaration). A Setting<T>
// made from the declaration reads the stored value (the default for an absent
// or unfit one), publishes every change through changed(), writes it the delay
// after the last change (at once for a zero delay; pending writes also at quit
// and when the object goes) and follows the store when another window or
// process writes the key. The stored form is the store's typed value, so the
// settings file keeps its format.
#include "Platform/SettingBase.h"
#include "Platform/TypedValue.h"
#include "Platform/UserDefaults.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

namespace platform {

// The plain stored kinds: a value only when the key holds exactly that kind.
template <typename T>
struct SettingCoding;
template <typename T, std::optional<T> (*strict)(const QVariant&)>
struct PlainSettingCoding {
    static std::optional<T> decode(const QVariant& v) { return strict(v); }
    static QVariant encode(const T& v) { return QVariant::fromValue(v); }
};
template <> struct SettingCoding<bool> : PlainSettingCoding<bool, &asBool> {};
template <> struct SettingCoding<qint64> : PlainSettingCoding<qint64, &asInteger> {};
template <> struct SettingCoding<double> : PlainSettingCoding<double, &asDouble> {};
template <> struct SettingCoding<QString> : PlainSettingCoding<QString, &asString> {};
template <> struct SettingCoding<QByteArray> : PlainSettingCoding<QByteArray, &asData> {};
template <> struct SettingCoding<QDateTime> : PlainSettingCoding<QDateTime, &asDate> {};

template <typename T>
concept HasSettingCoding = requires(const QVariant& stored, const T& value) {
    SettingCoding<T>::decode(stored);
    SettingCoding<T>::encode(value);
};

// An optional value: nothing stored (or something unfit) reads as nothing, and nothing removes the key.
template <typename T>
    requires HasSettingCoding<T>
struct SettingCoding<std::optional<T>> {
    static std::optional<std::optional<T>> decode(const QVariant& v)
    {
        auto value = SettingCoding<T>::decode(v);
        if (!value) return std::nullopt;
        return std::optional<T>(std::move(*value));
    }
    static QVariant encode(const std::optional<T>& v) { return v ? SettingCoding<T>::encode(*v) : QVariant(); }
};

template <typename T>
struct SettingDeclaration {
    const char* key;
    T defaultValue;
    std::chrono::milliseconds delay;
    // The value of a stored object; nothing for one that does not fit (the default is used).
    // Null: the plain kind of SettingCoding<T>; a type without one names both functions.
    std::optional<T> (*decode)(const QVariant& stored) = nullptr;
    // The stored object of a value; an invalid one removes the key. Null: SettingCoding<T>.
    QVariant (*encode)(const T& value) = nullptr;

    QString keyText() const { return QString::fromLatin1(key); }
    std::optional<T> decoded(const QVariant& stored) const
    {
        if (!stored.isValid()) return std::nullopt;
        if (decode) return decode(stored);
        if constexpr (HasSettingCoding<T>) return SettingCoding<T>::decode(stored);
        else return std::nullopt;
    }
    QVariant encoded(const T& value) const
    {
        if (encode) return encode(value);
        if constexpr (HasSettingCoding<T>) return SettingCoding<T>::encode(value);
        else return QVariant();
    }
    // The stored value, or the default; for a reader that keeps no object. A key given
    // names one of a family of settings that share this declaration's form.
    T read(const UserDefaults& store = UserDefaults::standard(), const QString& key = {}) const
    {
        return decoded(store.object(key.isEmpty() ? keyText() : key)).value_or(defaultValue);
    }
};

// Writes a value at once, for a one-shot write that keeps no object (a migration, a made identifier).
template <typename T>
void writeSetting(const SettingDeclaration<T>& declaration, const T& value, UserDefaults& store = UserDefaults::standard(), const QString& key = {})
{
    const QVariant stored = declaration.encoded(value);
    const QString name = key.isEmpty() ? declaration.keyText() : key;
    if (stored.isValid()) store.set(name, stored);
    else store.remove(name);
}

// Where one object of a declared setting differs from the declaration.
struct SettingOptions {
    UserDefaults* store = nullptr;                  // the standard defaults unless given
    std::optional<std::chrono::milliseconds> delay; // the declared one unless given (tests)
    QString keySuffix;                              // appended after a dot (one host's own copy)

    SettingOptions& in(UserDefaults& other) { store = &other; return *this; }
    SettingOptions& after(std::chrono::milliseconds other) { delay = other; return *this; }
    SettingOptions& suffixed(const QString& suffix) { keySuffix = suffix; return *this; }
};

template <typename T>
class Setting final : public SettingBase {
public:
    explicit Setting(const SettingDeclaration<T>& declaration, QObject* parent = nullptr, const SettingOptions& options = {})
        : SettingBase(options.keySuffix.isEmpty() ? declaration.keyText() : declaration.keyText() + u'.' + options.keySuffix,
                      options.store ? *options.store : UserDefaults::standard(), options.delay.value_or(declaration.delay), parent),
          m_declaration(declaration),
          m_value(m_declaration.decoded(store().object(key())).value_or(m_declaration.defaultValue))
    {
    }
    ~Setting() override { flushQuietly(); }

    const T& value() const { return m_value; }
    const T& defaultValue() const { return m_declaration.defaultValue; }
    const SettingDeclaration<T>& declaration() const { return m_declaration; }
    // Publishes the value (also when it equals the held one) and writes it after the delay.
    void set(const T& value)
    {
        m_value = value;
        emit changed();
        scheduleWrite();
    }

private:
    void writeValue() override { writeSetting(m_declaration, m_value, store(), key()); }
    bool readValue() override
    {
        T stored = m_declaration.decoded(store().object(key())).value_or(m_declaration.defaultValue);
        if (stored == m_value) return false;
        m_value = std::move(stored);
        return true;
    }

    const SettingDeclaration<T> m_declaration;
    T m_value;
};

} // namespace platform
