/*
 * Finds the network module by name and casts its root object.
 */
#include "Platform/NetworkModule.h"

#include "Platform/ModuleLoader.h"

namespace platform {

NetworkModule* networkModule() { return moduleInterface<NetworkModule>(networkModuleName); }

} // namespace platform
