// The one way the game plays sound: effects and background music through the platform player,
// each dropped while its stored switch is muted, each as loud as its stored volume.
#pragma once

#include "platform/base/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace korvanel {

class TivAudioManager : public platform::Ref {
public:
    static TivAudioManager* sharedTivAudioManager();
    // Drops the instance (tests); the next use copies the switches from the store again.
    static void purgeSharedManager();

    // At most this many copies of one effect file sound at once, so that a volley of shots of
    // one kind does not pile up into clipping.
    static constexpr std::size_t kCopiesOfOneEffect = 2;

    // The effect id, or 0 when effects are muted, when `path` already sounds kCopiesOfOneEffect
    // times, or when the player could not start it.
    unsigned playSound(const std::string& path);
    unsigned playSound(const std::string& path, bool loop);
    void stopSound(unsigned id);
    void stopAllSounds();

    // Resumes the track already loaded, if one is playing; starts `path` only when none is.
    void playBGSound(const std::string& path, bool loop);
    void pauseBGSound();
    void resumeBGSound();
    void stopBGSound();

    void enableSound();
    void disableSound();
    void enableBGSound(const std::string& path);
    void enableBGSoundWithoutPlay();
    void disableBGSound();

    bool isSoundMuted() const { return soundMuted_; }
    bool isBGSoundMuted() const { return musicMuted_; }

    // The settings' sliders, 0..kFullVolume, kept in the store. A switch turned off sounds as
    // volume 0 but keeps its slider's level for when it is turned on again; a slider moved to 0
    // turns its switch off, and moved up from 0 turns it on (the caller starts the music again).
    static constexpr int kFullVolume = 100;
    int effectsVolume() const { return effectsVolume_; }
    int musicVolume() const { return musicVolume_; }
    void setEffectsVolume(int volume);
    void setMusicVolume(int volume);

    TivAudioManager();
    bool init();

private:
    void readStore();
    // Hands the player what the switches and sliders make of each volume.
    void applyVolumes();

    bool soundMuted_ = false;
    bool musicMuted_ = false;
    int effectsVolume_ = kFullVolume;
    int musicVolume_ = kFullVolume;
    // Per effect file, the ids this service started that may still sound.
    std::map<std::string, std::vector<unsigned>> soundingCopies_;
};

}  // namespace korvanel
