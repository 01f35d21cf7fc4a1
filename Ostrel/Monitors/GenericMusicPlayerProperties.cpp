/*
 * Builds a player's settings from the numbered items of its script's answer and maps the state
 * text to an enum and a symbol name. Both factories keep the state as raw text; playerState
 * translates it on demand through the same table that systemImageName searches by enum value.
 * Settings that a player's list does not carry stay absent.
 */
#include "Ostrel/Monitors/GenericMusicPlayerProperties.h"

#include "Ostrel/Monitors/MusicDescriptorItems.h"

#include <array>
#include <utility>

namespace ostrel {

namespace {
using State = GenericMusicPlayerProperties::PlayerState;
// Each state with its raw text (none for unknown) and its symbol.
struct StateRow { State state; const char* rawValue; const char* symbol; };
// The unknown row must stay first, because systemImageName falls back to states[0].
constexpr std::array<StateRow, 4> states{{
    {State::unknown, nullptr, "questionmark.diamond.fill"},
    {State::playing, "playing", "play.fill"},
    {State::paused, "paused", "pause.fill"},
    {State::stopped, "stopped", "stop.fill"},
}};
} // namespace

GenericMusicPlayerProperties::PlayerState GenericMusicPlayerProperties::playerState() const
{
    if (!playerStateRawValue) return State::unknown;
    // The comparison is case-sensitive, so "Playing" gives unknown. The null check skips the row
    // without raw text.
    for (const StateRow& row : states)
        if (row.rawValue && *playerStateRawValue == QLatin1String(row.rawValue)) return row.state;
    return State::unknown;
}

QString systemImageName(GenericMusicPlayerProperties::PlayerState state)
{
    for (const StateRow& row : states)
        if (row.state == state) return QString::fromLatin1(row.symbol);
    return QString::fromLatin1(states[0].symbol);
}

GenericMusicPlayerProperties GenericMusicPlayerProperties::fromAppleMusicDescriptor(const AppleScriptHelper::Descriptor& d)
{
    GenericMusicPlayerProperties properties;
    properties.position = itemDouble(d, 1);
    properties.playerStateRawValue = itemString(d, 2);
    properties.isMuted = itemBool(d, 3);
    properties.isShuffling = itemBool(d, 4);
    properties.hasAirPlayEnabled = itemBool(d, 5);
    return properties;
}

GenericMusicPlayerProperties GenericMusicPlayerProperties::fromSpotifyDescriptor(const AppleScriptHelper::Descriptor& d)
{
    GenericMusicPlayerProperties properties;
    properties.position = itemDouble(d, 1);
    properties.playerStateRawValue = itemString(d, 2);
    const auto volume = itemInt32(d, 3);
    properties.isMuted = volume && *volume == 0;
    properties.isShuffling = itemBool(d, 4);
    // Item 5 means repeating here but AirPlay in the other factory, so the positions are not
    // interchangeable.
    properties.isRepeating = itemBool(d, 5);
    return properties;
}

} // namespace ostrel
