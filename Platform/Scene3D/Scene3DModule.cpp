/*
 * Asks the module loader for the interface under its module name.
 */
#include "Platform/Scene3D/Scene3DModule.h"

#include "Platform/ModuleLoader.h"

namespace platform {

Scene3DModule* Scene3DModule::instance() { return moduleInterface<Scene3DModule>(moduleName()); }

} // namespace platform
