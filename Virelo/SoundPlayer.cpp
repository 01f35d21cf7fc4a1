/*
 * Keeps the process-wide player in one slot, filled by current() when empty. setCurrent() may
 * destroy the old player, so don't keep a reference from current() across it.
 */
#include "Virelo/SoundPlayer.h"

#include "Virelo/MultimediaSoundPlayer.h"

namespace virelo {
namespace {
std::shared_ptr<SoundPlayer>& slot()
{
    static std::shared_ptr<SoundPlayer> player;
    return player;
}
} // namespace

SoundPlayer& SoundPlayer::current()
{
    auto& player = slot();
    if (!player) player = std::make_shared<MultimediaSoundPlayer>();
    return *player;
}

void SoundPlayer::setCurrent(std::shared_ptr<SoundPlayer> player) { slot() = std::move(player); }

} // namespace virelo
