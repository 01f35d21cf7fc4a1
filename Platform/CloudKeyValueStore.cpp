/*
 * Offers typed reads and writes over one key-value file and passes its outside changes on as
 * notifications. Reads fetch the raw value from the file object's memory and convert it; writes go
 * to the file object, which saves them. When that object finds that the file was changed
 * elsewhere, its signal is turned into a post on the default notification centre.
 */
#include "Platform/CloudKeyValueStore.h"

#include "Platform/NotificationCenter.h"
#include "Platform/TypedValue.h"

#include <QStandardPaths>

namespace platform {

QString CloudKeyValueStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/glyphary/cloud-key-value-store.json";
}

CloudKeyValueStore& CloudKeyValueStore::defaultStore()
{
    // Never deleted, so the store stays usable while other static objects are torn down at exit.
    static CloudKeyValueStore* store = new CloudKeyValueStore(defaultPath());
    return *store;
}

CloudKeyValueStore::CloudKeyValueStore(const QString& path, QObject* parent) : QObject(parent), m_file(path)
{
    // The file object also looks for outside changes before it stores or removes a value, so this
    // can run in the middle of set() or remove(), before the caller's own change is in.
    connect(&m_file, &KeyValueFile::externallyChanged, this, [](const QStringList& keys) {
        // Reason 0: the values changed on the other side.
        NotificationCenter::defaultCenter().post(QString::fromLatin1(ubiquitousStoreDidChangeExternally), {},
            {{QString::fromLatin1(ubiquitousChangeReasonKey), 0}, {QString::fromLatin1(ubiquitousChangedKeysKey), keys}});
    });
}

std::optional<QString> CloudKeyValueStore::string(const QString& key) const { return asString(object(key)); }
std::optional<QVariantList> CloudKeyValueStore::array(const QString& key) const { return asArray(object(key)); }
std::optional<QVariantMap> CloudKeyValueStore::dictionary(const QString& key) const { return asDictionary(object(key)); }
std::optional<QByteArray> CloudKeyValueStore::data(const QString& key) const { return asData(object(key)); }

qint64 CloudKeyValueStore::longLong(const QString& key) const
{
    const QVariant v = object(key);
    // The integer is tried first so that a large whole number doesn't pass through a double and
    // lose digits. A missing key ends at 0.
    if (auto i = asInteger(v)) return *i;
    if (auto d = asDouble(v)) return integerFromReal(*d);
    if (auto b = asBool(v)) return *b ? 1 : 0;
    return 0;
}

double CloudKeyValueStore::doubleValue(const QString& key) const
{
    const QVariant v = object(key);
    if (auto d = asDouble(v)) return *d;
    if (auto i = asInteger(v)) return double(*i);
    if (auto b = asBool(v)) return *b ? 1.0 : 0.0;
    return 0.0;
}

std::optional<bool> CloudKeyValueStore::boolValue(const QString& key) const { return asBool(object(key)); }
bool CloudKeyValueStore::boolForKey(const QString& key) const { return coercedBool(object(key)); }

void CloudKeyValueStore::set(const QString& key, const QVariant& value)
{
    // An invalid value means removal here; the file object itself would refuse to store one.
    if (!value.isValid()) m_file.remove(key);
    else m_file.setValue(key, value);
}

void CloudKeyValueStore::remove(const QString& key) { m_file.remove(key); }

bool CloudKeyValueStore::synchronize()
{
    // Writes are saved as they are made, so only the reading side is left to do. Listeners are
    // told of differences before this returns.
    m_file.reload();
    return true;
}

} // namespace platform
