// The cloud store's file as another process or a damaged disk may leave it: picked up,
// read through every accessor, changed, and the file read again. A file the store
// accepted keeps every value through the change.
#include "FuzzSupport.h"
#include "Platform/CloudKeyValueStore.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::prepare();
    static const QString folder = fuzzsupport::scratchFolder() + "/cloud";
    static const QString path = folder + "/cloud-key-value-store.json";
    static platform::CloudKeyValueStore* store = [] {
        QDir().mkpath(folder);
        return new platform::CloudKeyValueStore(path);
    }();
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(folder + "/" + name);
    store->set(QStringLiteral("favorite.items"), QVariantList{}); // a known base: the next read sees a change
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    store->synchronize();
    const QVariantMap before = store->dictionaryRepresentation();
    for (auto it = before.begin(); it != before.end(); ++it) {
        (void)store->string(it.key());
        (void)store->array(it.key());
        (void)store->dictionary(it.key());
        (void)store->data(it.key());
        (void)store->longLong(it.key());
        (void)store->doubleValue(it.key());
        (void)store->boolValue(it.key());
    }
    const QVariantList favourites{QStringLiteral("U+0041")};
    store->set(QStringLiteral("favorite.items"), favourites);

    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const auto after = platform::KeyValueFile::decode(file.readAll());
    FUZZ_CHECK(after.has_value());
    FUZZ_CHECK(after->value(QStringLiteral("favorite.items")) == QVariant(favourites));
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (it.key() == QStringLiteral("favorite.items")) continue;
        FUZZ_CHECK(after->contains(it.key()));
        const QByteArray a = platform::KeyValueFile::encode({{it.key(), it.value()}});
        const QByteArray b = platform::KeyValueFile::encode({{it.key(), after->value(it.key())}});
        FUZZ_CHECK(a == b);
    }
    return 0;
}
