#pragma once
// Reading one item (counted from 1) of a script's answer list as a field: a
// missing item, or an item of no matching kind, leaves the field absent.
#include "Ostrel/Monitors/AppleScriptHelper.h"

#include <optional>

namespace ostrel {

inline std::optional<QString> itemString(const AppleScriptHelper::Descriptor& d, int index)
{
    const auto item = d.atIndex(index);
    return item ? item->stringValue() : std::nullopt;
}

inline std::optional<double> itemDouble(const AppleScriptHelper::Descriptor& d, int index)
{
    const auto item = d.atIndex(index);
    return item ? std::optional<double>(item->doubleValue()) : std::nullopt;
}

inline std::optional<qint32> itemInt32(const AppleScriptHelper::Descriptor& d, int index)
{
    const auto item = d.atIndex(index);
    return item ? std::optional<qint32>(item->int32Value()) : std::nullopt;
}

inline std::optional<bool> itemBool(const AppleScriptHelper::Descriptor& d, int index)
{
    const auto item = d.atIndex(index);
    return item ? std::optional<bool>(item->booleanValue()) : std::nullopt;
}

} // namespace ostrel
