/*
 * Finds the multimedia module by name and casts its root object.
 */
#include "Platform/MultimediaModule.h"

#include "Platform/ModuleLoader.h"

namespace platform {

MultimediaModule* multimediaModule() { return moduleInterface<MultimediaModule>(multimediaModuleName); }

} // namespace platform
