// The frequently used list: every element the decoder keeps is encoded, and the
// encoding decodes to the same list.
#include "FuzzSupport.h"
#include "Glyphary/Core/FrequentlyUsedItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::prepare();
    using glyphary::FrequentlyUsedItem;
    const auto items = FrequentlyUsedItem::decode(fuzzsupport::bytes(data, size));
    if (!items) return 0;
    const auto encoded = FrequentlyUsedItem::encode(*items);
    FUZZ_CHECK(encoded.has_value());
    FUZZ_CHECK(FrequentlyUsedItem::decode(*encoded) == items);
    return 0;
}
