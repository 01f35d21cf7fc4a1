/*
 * Layers typed reads and change signals over a key-value file. Reads go through object(), which
 * tries this store's file first and then the fallback store, and the typed getters only interpret
 * what it returns. Writes touch this store alone and emit changed() per key. Stores are created on
 * first request and never deleted, so references and pointers to them stay valid until the process
 * ends.
 */
#include "Platform/UserDefaults.h"

#include "Platform/Bundle.h"
#include "Platform/TypedValue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QStandardPaths>
#include <memory>

namespace platform {

QString UserDefaults::directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/glyphary";
}

UserDefaults::UserDefaults(const QString& path, UserDefaults* fallback) : m_file(path), m_fallback(fallback)
{
    // Listeners get changed() for each key before the single externallyChanged() with the whole
    // list, so code that follows only changed() sees outside edits too.
    connect(&m_file, &KeyValueFile::externallyChanged, this, [this](const QStringList& keys) {
        for (const auto& key : keys) emit changed(key);
        emit externallyChanged(keys);
    });
}

UserDefaults& UserDefaults::globalDomain()
{
    static UserDefaults* domain = new UserDefaults(QString(), nullptr);
    return *domain;
}

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* defaults = [] {
        // Only the last suffix is cut: "tool.1.bin" gives "tool.1". The path is read once, at the
        // first call, so the application object must exist by then for the program's own name to
        // be used.
        QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (program.isEmpty()) program = QStringLiteral("glyphary");
        return new UserDefaults(directory() + "/" + program + ".json", &globalDomain());
    }();
    return *defaults;
}

UserDefaults* UserDefaults::suite(const QString& name)
{
    static QMutex mutex;
    static QMap<QString, UserDefaults*> suites;
    // The name becomes part of a file path, so separators and a leading dot, which could point
    // outside the suites folder, are refused.
    if (name.isEmpty() || name == Bundle::main().identifier() || name.contains(u'/') || name.contains(u'\\')
        || name.startsWith(u'.') || name.contains(QChar(0)) || name.size() > 200)
        return nullptr;
    // Held over both lookup and insert, so two threads asking for one name get the same object and
    // not two stores on one file.
    QMutexLocker lock(&mutex);
    if (auto* existing = suites.value(name)) return existing;
    auto* created = new UserDefaults(directory() + "/suites/" + name + ".json", &globalDomain());
    suites.insert(name, created);
    return created;
}

QVariant UserDefaults::object(const QString& key) const
{
    const QVariant own = m_file.value(key);
    // A stored value of any kind hides the fallback's. A strict read of a key that holds another
    // kind here therefore gives nothing, even if the fallback has the right kind.
    if (own.isValid() || !m_fallback) return own;
    return m_fallback->object(key);
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const { return asBool(object(key)); }
std::optional<qint64> UserDefaults::integerValue(const QString& key) const { return asInteger(object(key)); }
std::optional<double> UserDefaults::doubleValue(const QString& key) const { return asDouble(object(key)); }
std::optional<QString> UserDefaults::stringValue(const QString& key) const { return asString(object(key)); }
std::optional<QDateTime> UserDefaults::dateValue(const QString& key) const { return asDate(object(key)); }
std::optional<QByteArray> UserDefaults::dataValue(const QString& key) const { return asData(object(key)); }
std::optional<QVariantList> UserDefaults::arrayValue(const QString& key) const { return asArray(object(key)); }
std::optional<QVariantMap> UserDefaults::dictionaryValue(const QString& key) const { return asDictionary(object(key)); }


bool UserDefaults::boolForKey(const QString& key) const { return coercedBool(object(key)); }

qint64 UserDefaults::integerForKey(const QString& key) const
{
    const QVariant v = object(key);
    switch (kindOf(v)) {
    case ValueKind::boolean: return v.toBool() ? 1 : 0;
    case ValueKind::integer: return v.toLongLong();
    case ValueKind::real: return integerFromReal(v.toDouble());
    // Text is read as a real number and cut toward zero: " 12.9 " gives 12, "abc" gives 0, and
    // "1e30" gives the largest 64-bit integer.
    case ValueKind::string: return integerFromReal(v.toString().trimmed().toDouble());
    default: return 0;
    }
}

double UserDefaults::doubleForKey(const QString& key) const
{
    const QVariant v = object(key);
    switch (kindOf(v)) {
    case ValueKind::boolean: return v.toBool() ? 1.0 : 0.0;
    case ValueKind::integer: return double(v.toLongLong());
    case ValueKind::real: return v.toDouble();
    case ValueKind::string: return v.toString().trimmed().toDouble();
    default: return 0.0;
    }
}

std::optional<QString> UserDefaults::stringForKey(const QString& key) const
{
    const QVariant v = object(key);
    switch (kindOf(v)) {
    case ValueKind::string: return v.toString();
    case ValueKind::integer: return QString::number(v.toLongLong());
    // QString::number keeps six significant digits by default: 0.1234567 becomes "0.123457".
    case ValueKind::real: return QString::number(v.toDouble());
    case ValueKind::boolean: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return std::nullopt;
    }
}

void UserDefaults::set(const QString& key, const QVariant& value)
{
    // Setting an invalid value means removal, after which reads see the fallback's value again.
    if (!value.isValid()) {
        remove(key);
        return;
    }
    if (m_file.setValue(key, value)) emit changed(key);
}

void UserDefaults::remove(const QString& key)
{
    // The signal follows even when the key was not stored here.
    m_file.remove(key);
    emit changed(key);
}

void UserDefaults::synchronize() { m_file.reload(); }

bool UserDefaults::clear()
{
    // The keys are taken before clearing, as afterwards there would be none left to announce. The
    // signals go out even when the write failed.
    const QStringList keys = m_file.keys();
    const bool written = m_file.clear();
    for (const auto& key : keys) emit changed(key);
    return written;
}

QVariantMap UserDefaults::dictionaryRepresentation() const
{
    // The fallback's entries go in first and this store's overwrite them, the same precedence as
    // object(): {a: 1, b: 2} under {b: 3} gives {a: 1, b: 3}.
    QVariantMap all = m_fallback ? m_fallback->dictionaryRepresentation() : QVariantMap();
    const QVariantMap own = m_file.values();
    for (auto it = own.begin(); it != own.end(); ++it) all.insert(it.key(), it.value());
    return all;
}

} // namespace platform
