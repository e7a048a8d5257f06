// What the game asks of the sound device: short effects with ids, and one background track.
// The window host installs the SDL mixer; headless runs and --mute keep the silent player, which
// still writes every request to the trace.
#pragma once

#include <memory>
#include <string>

namespace platform {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    // Returns the id of the playing effect; 0 means nothing plays.
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    // Whether effect `id` still sounds or waits paused; false once it ended or was stopped, and for 0.
    virtual bool isEffectActive(unsigned id) const = 0;

    // Loads the track so that its first play starts at once.
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // Stops the track but keeps it loaded, so that playing it again starts quickly.
    virtual void stopBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;

    // Loudness of every effect and of the music, each 0 (silent) to 1 (full); both start at 1.
    virtual void setVolumes(float effects, float music) = 0;

    // The player every part of the game uses; the silent one until a host installs another.
    static AudioPlayer& shared();
    static void install(std::unique_ptr<AudioPlayer> player);
};

}  // namespace platform
