// The favourites file's import: whatever it accepts is a list of code-point texts
// (nothing else reaches the favourites), merging keeps the current ones first without
// duplicates, and the accepted list written with [String].jsonString reads back the same.
#include "FuzzSupport.h"
#include "Glyphary/Browser/Settings/FavoritesFile.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/Utf8.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using glyphary::FavoritesFile;
    const FavoritesFile::ReadResult result = FavoritesFile::parse(fuzzsupport::bytes(data, size));
    FUZZ_CHECK(result.items.has_value() == (result.problem == FavoritesFile::Problem::none));
    if (!result.items) return 0;
    for (const QString& favourite : *result.items) {
        FUZZ_CHECK(FavoritesFile::isCodePointText(favourite));
        FUZZ_CHECK(!platform::hasUnpairedSurrogate(favourite));
    }
    const QStringList current{QStringLiteral("U+0041"), QStringLiteral("U+1F600")};
    const QStringList merged = FavoritesFile::merged(current, *result.items);
    FUZZ_CHECK(merged.mid(0, current.size()) == current);
    FUZZ_CHECK(QSet<QString>(merged.cbegin(), merged.cend()).size() == merged.size());
    const auto exported = ostrel::jsonString(*result.items);
    FUZZ_CHECK(exported.has_value());
    FUZZ_CHECK(FavoritesFile::parse(exported->toUtf8()).items == result.items);
    return 0;
}
