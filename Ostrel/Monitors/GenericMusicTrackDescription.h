/*
 * Holds one track's metadata as optional values, with one factory per player filling the same
 * type, so later code need not know which player answered.
 */
#pragma once
// The current track as a player describes it, from the list its track script answers.
#include "Ostrel/Monitors/AppleScriptHelper.h"

#include <QString>
#include <optional>

namespace ostrel {

struct GenericMusicTrackDescription {
    std::optional<QString> persistentId;
    std::optional<QString> name;
    std::optional<QString> artist;
    std::optional<QString> albumArtist;
    std::optional<QString> album;
    std::optional<double> duration;
    // Set by fromSpotifyDescriptor alone; the other factory leaves it absent.
    std::optional<QString> spotifyArtworkURLString;
    std::optional<QString> time;
    std::optional<qint32> year;
    std::optional<qint32> rating;
    std::optional<bool> loved;
    std::optional<qint32> bpm;

    static GenericMusicTrackDescription fromAppleMusicDescriptor(const AppleScriptHelper::Descriptor& descriptor);
    static GenericMusicTrackDescription fromSpotifyDescriptor(const AppleScriptHelper::Descriptor& descriptor);

    // Absence counts too: a track without a rating differs from one rated 0.
    bool operator==(const GenericMusicTrackDescription& other) const = default;
};

} // namespace ostrel
