#pragma once
// A player's state and settings, from the list its player-properties script answers.
#include "Ostrel/Monitors/AppleScriptHelper.h"

#include <QString>
#include <optional>

namespace ostrel {

struct GenericMusicPlayerProperties {
    enum class PlayerState { unknown, playing, paused, stopped };

    std::optional<double> position;
    std::optional<QString> playerStateRawValue;
    std::optional<bool> isMuted;
    std::optional<bool> isShuffling;
    std::optional<bool> isRepeating;
    std::optional<bool> hasAirPlayEnabled;

    PlayerState playerState() const;

    // Music: position, state, mute, shuffle, AirPlay.
    static GenericMusicPlayerProperties fromAppleMusicDescriptor(const AppleScriptHelper::Descriptor& descriptor);
    // Spotify: position, state, volume (muted at 0, not muted when absent), shuffling, repeating.
    static GenericMusicPlayerProperties fromSpotifyDescriptor(const AppleScriptHelper::Descriptor& descriptor);

    bool operator==(const GenericMusicPlayerProperties& other) const = default;
};

// The symbol a view shows for a state.
QString systemImageName(GenericMusicPlayerProperties::PlayerState state);

} // namespace ostrel
