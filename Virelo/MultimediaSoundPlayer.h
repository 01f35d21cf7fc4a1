#pragma once
// Sounds through Qt Multimedia: WAV files with a QSoundEffect (low latency),
// other formats (CAF, M4A) with a QMediaPlayer. Each call makes its own player,
// which deletes itself when the sound has ended or could not be opened (after
// 10 s at the latest).
#include "Virelo/SoundPlayer.h"

namespace virelo {

class MultimediaSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path, float volume) override;
};

} // namespace virelo
