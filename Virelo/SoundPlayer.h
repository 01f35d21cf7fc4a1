#pragma once
// Plays a sound file at a volume (0 to 1) without waiting for it to end; calls
// may overlap. The process-wide player plays through the Qt Multimedia module,
// loaded when the first sound plays; tests install one that records what would
// have played.
#include <QString>
#include <memory>

namespace virelo {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path, float volume) = 0;

    static SoundPlayer& current();
    // nullptr restores the Qt Multimedia player.
    static void setCurrent(std::shared_ptr<SoundPlayer> player);
};

} // namespace virelo
