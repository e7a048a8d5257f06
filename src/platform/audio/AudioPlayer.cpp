// The audio player every part of the game shares; the silent one until a host installs another.
#include "platform/audio/AudioPlayer.h"

#include "platform/audio/SilentAudioPlayer.h"

namespace platform {

namespace {
std::unique_ptr<AudioPlayer>& installed()
{
    static std::unique_ptr<AudioPlayer> player = std::make_unique<SilentAudioPlayer>();
    return player;
}
}  // namespace

AudioPlayer& AudioPlayer::shared() { return *installed(); }

void AudioPlayer::install(std::unique_ptr<AudioPlayer> player)
{
    installed() = player ? std::move(player) : std::make_unique<SilentAudioPlayer>();
}

}  // namespace platform
