/*
 * Builds a track from the numbered items of a script's answer. commonFields reads the five items
 * both lists share, then each factory adds its own: item 6 is a time text for one player and an
 * artwork address for the other, while item 7 is the duration for both. The numbers must follow
 * the order in which the script answers.
 */
#include "Ostrel/Monitors/GenericMusicTrackDescription.h"

#include "Ostrel/Monitors/MusicDescriptorItems.h"

namespace ostrel {

namespace {
// Items 1 to 5, alike for both players: identifier, name, artist, album artist, album.
GenericMusicTrackDescription commonFields(const AppleScriptHelper::Descriptor& d)
{
    GenericMusicTrackDescription track;
    track.persistentId = itemString(d, 1);
    track.name = itemString(d, 2);
    track.artist = itemString(d, 3);
    track.albumArtist = itemString(d, 4);
    track.album = itemString(d, 5);
    return track;
}
} // namespace

GenericMusicTrackDescription GenericMusicTrackDescription::fromAppleMusicDescriptor(const AppleScriptHelper::Descriptor& d)
{
    GenericMusicTrackDescription track = commonFields(d);
    track.time = itemString(d, 6);
    track.duration = itemDouble(d, 7);
    track.year = itemInt32(d, 8);
    track.rating = itemInt32(d, 9);
    track.loved = itemBool(d, 10);
    track.bpm = itemInt32(d, 11);
    return track;
}

GenericMusicTrackDescription GenericMusicTrackDescription::fromSpotifyDescriptor(const AppleScriptHelper::Descriptor& d)
{
    // Time, year, rating, loved and bpm are not set on this path and stay absent.
    GenericMusicTrackDescription track = commonFields(d);
    track.spotifyArtworkURLString = itemString(d, 6);
    track.duration = itemDouble(d, 7);
    return track;
}

} // namespace ostrel
