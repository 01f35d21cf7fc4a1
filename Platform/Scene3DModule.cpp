/*
 * Finds the 3D module by its name and returns its interface.
 */
#include "Platform/Scene3DModule.h"

#include "Platform/ModuleLoader.h"

namespace platform {

Scene3DModule* scene3DModule() { return moduleInterface<Scene3DModule>(scene3DModuleName); }

} // namespace platform
