// The audio service: the switches and volumes live in the scrambled store and are written the
// moment they change.
#include "framework/TivAudioManager.h"

#include "framework/TivUserDefaultManager.h"
#include "platform/audio/AudioPlayer.h"

#include <algorithm>

namespace korvanel {

namespace {

// Sound effects and background music each have a mute switch and a volume, read from the store at
// construction and held in memory. A change goes to memory and the store, then applyVolumes turns
// switch and volume into the one loudness per channel that the player gets. Muting leaves the
// volume itself alone, so unmuting brings back the last level above zero. Play requests check the
// switches first and do nothing while their channel is muted.
platform::RefPtr<TivAudioManager>& sharedSlot()
{
    static platform::RefPtr<TivAudioManager> instance;
    return instance;
}

platform::AudioPlayer& player() { return platform::AudioPlayer::shared(); }

const std::string kEffectsVolumeKey = "effectsVolume";
const std::string kMusicVolumeKey = "musicVolume";

int clampedVolume(int volume) { return std::clamp(volume, 0, TivAudioManager::kFullVolume); }

}  // namespace

TivAudioManager* TivAudioManager::sharedTivAudioManager()
{
    platform::RefPtr<TivAudioManager>& slot = sharedSlot();
    if (!slot) slot = platform::makeAutoreleased<TivAudioManager>();
    return slot.get();
}

void TivAudioManager::purgeSharedManager() { sharedSlot().reset(); }

TivAudioManager::TivAudioManager() { readStore(); }

bool TivAudioManager::init()
{
    readStore();
    return true;
}

void TivAudioManager::readStore()
{
    TivUserDefaultManager* store = TivUserDefaultManager::sharedTivUserDefaultManager();
    // The stored flags mean "muted", despite the getters' names: true is silence, and the default
    // false leaves both channels on.
    soundMuted_ = store->getSound(false);
    musicMuted_ = store->getBGSound(false);
    // A value edited out of range is read as the nearest one allowed.
    effectsVolume_ = clampedVolume(store->getIntegerForKey(kEffectsVolumeKey, kFullVolume));
    musicVolume_ = clampedVolume(store->getIntegerForKey(kMusicVolumeKey, kFullVolume));
    applyVolumes();
}

void TivAudioManager::applyVolumes()
{
    // Half of kFullVolume gives 0.5. A muted channel gives 0 whatever its volume, which is why
    // every change of a switch must be followed by applyVolumes.
    const auto loudness = [](bool muted, int volume) {
        return muted ? 0.0f : static_cast<float>(volume) / static_cast<float>(kFullVolume);
    };
    player().setVolumes(loudness(soundMuted_, effectsVolume_), loudness(musicMuted_, musicVolume_));
}

void TivAudioManager::setEffectsVolume(int volume)
{
    volume = clampedVolume(volume);
    // Zero acts as the mute switch and is not stored as a volume: going from 40 to 0 keeps 40 for
    // the next unmute.
    if (volume > 0) {
        effectsVolume_ = volume;
        TivUserDefaultManager::sharedTivUserDefaultManager()->setIntegerForKey(kEffectsVolumeKey, volume);
        enableSound();
    } else {
        disableSound();
    }
    // Needed although enableSound applies volumes too: it returns early when sound is already on,
    // and the new level would not reach the player.
    applyVolumes();
}

void TivAudioManager::setMusicVolume(int volume)
{
    volume = clampedVolume(volume);
    if (volume > 0) {
        musicVolume_ = volume;
        TivUserDefaultManager::sharedTivUserDefaultManager()->setIntegerForKey(kMusicVolumeKey, volume);
        // Raising the volume lifts the mute but starts no track, since no path is known here.
        enableBGSoundWithoutPlay();
    } else {
        disableBGSound();
    }
    applyVolumes();
}

unsigned TivAudioManager::playSound(const std::string& path) { return playSound(path, false); }

unsigned TivAudioManager::playSound(const std::string& path, bool loop)
{
    if (soundMuted_) return 0;
    // The player knows which copies have ended; only those still sounding count.
    std::vector<unsigned>& copies = soundingCopies_[path];
    // Ended copies must go before the count is taken, or their ids would use up the limit and the
    // effect would fall silent for good.
    copies.erase(std::remove_if(copies.begin(), copies.end(), [](unsigned id) { return !player().isEffectActive(id); }),
                 copies.end());
    if (copies.size() >= kCopiesOfOneEffect) return 0;
    const unsigned id = player().playEffect(path, loop);
    // An id of 0 stands for "nothing started", as in the early returns above, so it takes no place
    // among the copies.
    if (id != 0) copies.push_back(id);
    return id;
}

void TivAudioManager::stopSound(unsigned id) { player().stopEffect(id); }

void TivAudioManager::stopAllSounds() { player().stopAllEffects(); }

void TivAudioManager::playBGSound(const std::string& path, bool loop)
{
    if (musicMuted_) return;
    // While the player reports music as playing, `path` and `loop` go unused and the current track
    // carries on.
    if (player().isBackgroundMusicPlaying()) {
        player().resumeBackgroundMusic();
    } else {
        player().playBackgroundMusic(path, loop);
    }
}

void TivAudioManager::pauseBGSound()
{
    if (!musicMuted_) player().pauseBackgroundMusic();
}

void TivAudioManager::resumeBGSound()
{
    if (!musicMuted_) player().resumeBackgroundMusic();
}

void TivAudioManager::stopBGSound()
{
    if (!musicMuted_) player().stopBackgroundMusic();
}

void TivAudioManager::enableSound()
{
    if (!soundMuted_) return;
    soundMuted_ = false;
    TivUserDefaultManager::sharedTivUserDefaultManager()->setSound(false);
    applyVolumes();
}

void TivAudioManager::disableSound()
{
    if (soundMuted_) return;
    soundMuted_ = true;
    TivUserDefaultManager::sharedTivUserDefaultManager()->setSound(true);
    // Effects already sounding are stopped, not just turned down, so a looping one does not come
    // back when sound is enabled again.
    player().stopAllEffects();
    applyVolumes();
}

void TivAudioManager::enableBGSound(const std::string& path)
{
    // The switch is cleared first because playBGSound returns at once while music is muted. There
    // is no early return, so a call with music already on still asks for `path`.
    musicMuted_ = false;
    TivUserDefaultManager::sharedTivUserDefaultManager()->setBGSound(false);
    applyVolumes();
    playBGSound(path, true);
}

void TivAudioManager::enableBGSoundWithoutPlay()
{
    if (!musicMuted_) return;
    musicMuted_ = false;
    TivUserDefaultManager::sharedTivUserDefaultManager()->setBGSound(false);
    applyVolumes();
}

void TivAudioManager::disableBGSound()
{
    if (musicMuted_) return;
    // The track is paused rather than stopped; enableBGSoundWithoutPlay does not resume it, so
    // that takes a separate call to resumeBGSound or playBGSound.
    player().pauseBackgroundMusic();
    musicMuted_ = true;
    TivUserDefaultManager::sharedTivUserDefaultManager()->setBGSound(true);
    applyVolumes();
}

}  // namespace korvanel
