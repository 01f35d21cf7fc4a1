// The favourites file: read with [String].from(data:), written with [String].jsonString.
// Whatever the reader accepts the writer writes, and that reads back as the same list.
#include "FuzzSupport.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto favourites = ostrel::stringArrayFrom(fuzzsupport::bytes(data, size));
    if (!favourites) return 0;
    const auto exported = ostrel::jsonString(*favourites);
    FUZZ_CHECK(exported.has_value());
    FUZZ_CHECK(ostrel::stringArrayFrom(exported->toUtf8()) == favourites);
    for (const QString& favourite : *favourites) FUZZ_CHECK(!platform::hasUnpairedSurrogate(favourite));
    return 0;
}
