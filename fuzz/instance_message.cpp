// One message line of the single-instance channel, and the URLs it carries handed to
// the deep-link handler as the running instance does.
#include "FuzzSupport.h"
#include "Glyphary/Core/AppDelegate.h"
#include "Glyphary/Core/InstanceChannel.h"
#include "Ostrel/Foundation/StringCoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::prepare();
    const auto urls = glyphary::InstanceChannel::urlsFromMessage(fuzzsupport::bytes(data, size));
    if (!urls) return 0;
    // What the receiver accepts, a sender can send.
    FUZZ_CHECK(ostrel::data(*urls).has_value());
    glyphary::AppDelegate().application(*urls);
    return 0;
}
