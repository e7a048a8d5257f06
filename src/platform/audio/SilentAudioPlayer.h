// The player without a device: it keeps the state a real one would report and traces every request.
#pragma once

#include "platform/audio/AudioPlayer.h"

#include <set>

namespace platform {

class SilentAudioPlayer : public AudioPlayer {
public:
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    // Only loops stay active: an effect played once ends at once without a device.
    bool isEffectActive(unsigned id) const override { return looping_.count(id) > 0; }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
    void setVolumes(float effects, float music) override
    {
        effectsVolume_ = effects;
        musicVolume_ = music;
    }

    // Looping effects still "playing"; effects played once end at once without a device.
    const std::set<unsigned>& loopingEffects() const { return looping_; }
    const std::string& currentMusic() const { return music_; }
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }

private:
    unsigned nextId_ = 1;
    std::set<unsigned> looping_;
    std::string music_;
    bool musicLoaded_ = false;
    bool musicPlaying_ = false;
    bool musicLoops_ = false;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace platform
