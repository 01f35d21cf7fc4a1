/*
 * Fetches the media module's interface by name through the module loader.
 */
#include "Platform/MediaModule.h"

#include "Platform/ModuleLoader.h"

namespace platform {

MediaModule* mediaModule() { return moduleInterface<MediaModule>(mediaModuleName); }

} // namespace platform
