/*
 * Asks the network module's root object for the NetworkTransfers interface; may return nullptr.
 */
#include "Platform/NetworkTransfers.h"

#include "Platform/ModuleLoader.h"

namespace platform {

NetworkTransfers* networkTransfers() { return moduleInterface<NetworkTransfers>(networkModuleName); }

} // namespace platform
