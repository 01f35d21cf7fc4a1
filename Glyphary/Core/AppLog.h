#pragma once
// The application's own logger (category "GlypharyApp").
#include "Platform/Log.h"

namespace glyphary {

inline const platform::Logger& appLogger()
{
    static const platform::Logger log(platform::subsystem::application, "GlypharyApp");
    return log;
}

} // namespace glyphary
