#pragma once
// The framework's text toolbox: the shared one of Platform/StringCoding.h under the framework's names.
#include "Platform/StringCoding.h"

namespace ostrel {

using platform::camelCasesSeperated;
using platform::data;
using platform::fileNameFormatted;
using platform::jsonString;
using platform::jsonStringLiteral;
using platform::lowercaseFirst;
using platform::numbersSeperated;
using platform::searchableFormatted;
using platform::smartEllipsis;
using platform::stringArrayFrom;
using platform::truncated;
using platform::uppercaseFirst;
namespace chars = platform::chars;

} // namespace ostrel
