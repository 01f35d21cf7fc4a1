#pragma once
// Sounds through Qt Multimedia: WAV files with a QSoundEffect (low latency),
// M4A with a QMediaPlayer. A CAF file, which no GStreamer plugin reads, plays
// from a WAV copy in the cache. Each call makes its own player, which deletes
// itself when the sound has ended or could not be opened (after 10 s at the latest).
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
