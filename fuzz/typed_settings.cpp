// The settings file's typed values: every value the loader accepts is written back in a
// form it accepts again, as the same value, and that form is stable. The file is also
// read through a defaults store's strict and coercing reads.
#include "FuzzSupport.h"
#include "Platform/KeyValueFile.h"
#include "Platform/UserDefaults.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::prepare();
    const QByteArray input = fuzzsupport::bytes(data, size);
    const auto loaded = platform::KeyValueFile::decode(input);
    if (!loaded) return 0;
    const QByteArray written = platform::KeyValueFile::encode(*loaded);
    const auto reloaded = platform::KeyValueFile::decode(written);
    FUZZ_CHECK(reloaded.has_value());
    FUZZ_CHECK(reloaded->keys() == loaded->keys());
    // NaN is not equal to itself; the stable written form covers it.
    if (!written.contains("\"nan\"")) FUZZ_CHECK(*reloaded == *loaded);
    FUZZ_CHECK(platform::KeyValueFile::encode(*reloaded) == written);

    platform::UserDefaults* defaults = platform::UserDefaults::suite(QStringLiteral("fuzz"));
    {
        QFile file(defaults->path());
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(input);
    }
    defaults->synchronize();
    for (const QString& key : loaded->keys()) {
        (void)defaults->boolForKey(key);
        (void)defaults->integerForKey(key);
        (void)defaults->doubleForKey(key);
        (void)defaults->stringForKey(key);
        (void)defaults->dateValue(key);
        (void)defaults->arrayValue(key);
    }
    return 0;
}
