// The one way the game plays sound: effects and background music through the platform player,
// each dropped while its stored switch is muted.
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

    TivAudioManager();
    bool init();

private:
    bool soundMuted_ = false;
    bool musicMuted_ = false;
    // Per effect file, the ids this service started that may still sound.
    std::map<std::string, std::vector<unsigned>> soundingCopies_;
};

}  // namespace korvanel
