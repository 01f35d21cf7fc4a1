/*
 * Names the entity to fetch; everything else keeps its default.
 */
#include "Platform/Store/FetchRequest.h"

namespace platform {

FetchRequest::FetchRequest(QString name) : entityName(std::move(name)) {}

} // namespace platform
