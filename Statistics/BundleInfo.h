#pragma once
// Version, name and copyright texts of a bundle's information values, each with
// the fallback the callers expect when a value is missing or not a text.
#include "Platform/Bundle.h"

#include <QString>

namespace tamsel {

enum class AppVersionType { full, majorAndMinorWithTrailingZero, major, minor, patch, build };

QString appVersion(const platform::Bundle& bundle, AppVersionType type);
QString bundleName(const platform::Bundle& bundle);
QString bundleDisplayName(const platform::Bundle& bundle);
// Always the main bundle's.
QString copyright();

} // namespace tamsel
