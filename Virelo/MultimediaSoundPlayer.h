#pragma once
// Sounds through the Qt Multimedia module (platform::MultimediaModule), loaded when
// the first sound plays; without the module every sound is skipped (its load
// failure is logged once). A CAF file, which no GStreamer plugin reads, plays
// from a WAV copy in the cache.
#include "Virelo/SoundPlayer.h"

#include <QString>

namespace virelo {

class MultimediaSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path, float volume) override;

    // The file the players open for a sound: the file itself, or for a CAF file
    // its WAV copy in $XDG_CACHE_HOME/glyphary/sounds (made when missing or
    // different); the file itself when no copy can be made (logged).
    static QString playablePath(const QString& path);
};

} // namespace virelo
