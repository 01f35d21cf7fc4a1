#pragma once
// The configuration intents of the three day widgets. They carry no parameters
// and nothing on a Linux desktop looks them up: each is a plain type that names
// its widget's entries (SimpleEntry<Intent>) and keeps the intent's class name.
#include <QString>

namespace widgets {

template <const char* Name>
class ConfigIntent {
public:
    static QString className() { return QString::fromLatin1(Name); }
};

namespace intentnames {
inline constexpr char ruwkMac[] = "RUWKWidgetMacConfigIntent";
inline constexpr char sgwkMac[] = "SGWKWidgetMacConfigIntent";
inline constexpr char smwkMac[] = "SMWKWidgetMacConfigIntent";
} // namespace intentnames

using RUWKWidgetMacConfigIntent = ConfigIntent<intentnames::ruwkMac>;
using SGWKWidgetMacConfigIntent = ConfigIntent<intentnames::sgwkMac>;
using SMWKWidgetMacConfigIntent = ConfigIntent<intentnames::smwkMac>;

} // namespace widgets
