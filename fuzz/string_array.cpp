// [String].from(data:), the decoder of the catalogue's text-form lists: what it accepts
// its encoder writes, and that reads back as the same list.
#include "FuzzSupport.h"
#include "Ostrel/Foundation/StringCoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto strings = ostrel::stringArrayFrom(fuzzsupport::bytes(data, size));
    if (!strings) return 0;
    const auto encoded = ostrel::data(*strings);
    FUZZ_CHECK(encoded.has_value());
    FUZZ_CHECK(ostrel::stringArrayFrom(*encoded) == strings);
    return 0;
}
