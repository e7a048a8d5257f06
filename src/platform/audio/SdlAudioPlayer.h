// The sound device through SDL2_mixer: effects on mixer channels, one music track. Every request
// is written to the trace as the silent player writes it, so traces do not depend on the device.
#pragma once

#include "platform/audio/AudioPlayer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

struct MixerLibrary;

class SdlAudioPlayer : public AudioPlayer {
public:
    static constexpr int kEffectChannels = 32;

    // Null after one warning when there is no audio device; the host then keeps the silent player.
    static std::unique_ptr<SdlAudioPlayer> create();
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setVolumes(float effects, float music) override;

    bool isEffectActive(unsigned id) const override;
    bool isEffectPaused(unsigned id) const;
    const std::string& currentMusic() const { return musicPath_; }

private:
    explicit SdlAudioPlayer(const MixerLibrary& mixer) : mixer_(mixer) {}
    Mix_Chunk* effect(const std::string& path);
    // Makes `path` the loaded track (keeping it when it already is); false after one warning.
    bool loadMusic(const std::string& path);
    // The channel that still plays effect `id`, or -1.
    int channelOf(unsigned id) const;

    const MixerLibrary& mixer_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, bool> missing_;
    std::vector<unsigned> channelOwner_ = std::vector<unsigned>(kEffectChannels, 0);
    // SDL_mixer marks a pause with SDL's tick count, which reads 0 through SDL's first millisecond,
    // so its own "paused" answer cannot be trusted; the player remembers each channel's pause.
    std::vector<bool> channelPaused_ = std::vector<bool>(kEffectChannels, false);
    unsigned nextId_ = 1;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
};

}  // namespace platform
