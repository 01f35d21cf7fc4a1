#pragma once
// Display names of speech-voice quality levels.
#include "Platform/EnumTable.h"

#include <QString>

namespace ostrel {

enum class VoiceQuality { standard, enhanced, premium };
inline constexpr platform::EnumTable<VoiceQuality, int, 3> voiceQualityTable{{
    {VoiceQuality::standard, 1},
    {VoiceQuality::enhanced, 2},
    {VoiceQuality::premium, 3},
}};
static_assert(platform::isComplete(voiceQualityTable));

// The localised "enhanced" (2) or "premium" (3); empty for every other raw value.
QString localizedName(int rawQuality);
inline QString localizedName(VoiceQuality quality) { return localizedName(platform::rawValueIn(voiceQualityTable, quality)); }

} // namespace ostrel
