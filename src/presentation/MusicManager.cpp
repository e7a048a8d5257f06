// The game's sounds by event.
#include "presentation/MusicManager.h"

#include "framework/TivAudioManager.h"
#include "platform/audio/AudioPlayer.h"

#include <memory>
#include <string>

using korvanel::TivAudioManager;
using platform::AudioPlayer;

namespace {

// Turns battle events into sound files. One-shot sounds and new loops start through
// TivAudioManager, while preloading, pausing and resuming go straight to AudioPlayer. The one
// manager is built on first use and preloads as part of that. The two looping turrets each own an
// id and an on flag, which playLoop and pauseLoop take as arguments, so the same pair of methods
// serves both.
std::unique_ptr<MusicManager>& instance()
{
    static std::unique_ptr<MusicManager> music;
    return music;
}

constexpr const char* kMainMusic = "music/other/mainbg.mp3";

// Preloaded in this order; the props' sounds, the countdown, the bonus and the coin sound are not.
constexpr const char* kPreloadedOther[] = {
    "music/other/select.mp3",        "music/other/slide.mp3",
    "music/other/menuselect.mp3",    "music/other/sugar1.mp3",
    "music/other/sugar2.mp3",        "music/other/sugar3.mp3",
    "music/other/crash.mp3",         "music/other/finalwave.mp3",
    "music/other/lose.mp3",          "music/other/win.mp3",
    "music/other/addenemy.mp3",      "music/other/jamdie.mp3",
    "music/other/selectfault.mp3",   "music/other/shootselect.mp3",
    "music/other/turrentbuild.mp3",  "music/other/turrentdeselect.mp3",
    "music/other/turrentselect.mp3", "music/other/turrentsell.mp3",
    "music/other/turrentupdate.mp3",
};

}  // namespace

MusicManager* MusicManager::sharedMusic()
{
    // Taken by reference, so the reset below fills the same holder that purgeSharedMusic empties.
    auto& music = instance();
    if (!music) {
        // The constructor is private, which rules out std::make_unique here.
        music.reset(new MusicManager());
        music->preLoad();
    }
    return music.get();
}

// Destroys the manager, so a pointer got earlier from sharedMusic must not be used afterwards.
void MusicManager::purgeSharedMusic() { instance().reset(); }

MusicManager::MusicManager() = default;

void MusicManager::preLoad()
{
    AudioPlayer& player = AudioPlayer::shared();
    player.preloadBackgroundMusic(kMainMusic);
    for (int kind = 1; kind <= 13; ++kind) player.preloadEffect("music/enemy/enemy" + std::to_string(kind) + ".mp3");
    for (int turret = 1; turret <= 18; ++turret) player.preloadEffect("music/pt/pt" + std::to_string(turret) + ".mp3");
    for (const char* file : kPreloadedOther) player.preloadEffect(file);
}

void MusicManager::playMainBgMusic() { TivAudioManager::sharedTivAudioManager()->playBGSound(kMainMusic, true); }

void MusicManager::stopMainBgMusic() { AudioPlayer::shared().stopBackgroundMusic(); }

void MusicManager::playEnemyDied(int enemyType)
{
    // Subtracting instead of taking a remainder keeps multiples of 13 at 13 rather than 0: 26
    // plays enemy13.mp3 and 27 plays enemy1.mp3.
    int kind = enemyType;
    while (kind > 13) kind -= 13;
    TivAudioManager::sharedTivAudioManager()->playSound("music/enemy/enemy" + std::to_string(kind) + ".mp3");
}

void MusicManager::playPtFire(TurretType type)
{
    switch (type) {
    case TURRET_ELECTRONIC_BALL: playLoop("music/pt/pt3.mp3", electronicBallLoopId, electronicBallLoopOn); break;
    case TURRET_FIRE_GOURD: playLoop("music/pt/pt8.mp3", fireGourdLoopId, fireGourdLoopOn); break;
    default:
        // File numbers start at 1 and enum values at 0, so value 0 plays pt1.mp3.
        TivAudioManager::sharedTivAudioManager()->playSound("music/pt/pt" + std::to_string(type + 1) + ".mp3");
        break;
    }
}

void MusicManager::pauseEffect(TurretType type)
{
    // The id survives the pause, which lets the next playPtFire resume the loop instead of
    // starting another.
    if (type == TURRET_ELECTRONIC_BALL) pauseLoop(electronicBallLoopId, electronicBallLoopOn);
    if (type == TURRET_FIRE_GOURD) pauseLoop(fireGourdLoopId, fireGourdLoopOn);
}

void MusicManager::playLoop(const char* file, int& loopId, bool& loopOn)
{
    TivAudioManager* audio = TivAudioManager::sharedTivAudioManager();
    AudioPlayer& player = AudioPlayer::shared();
    if (audio->isSoundMuted()) {
        // Muting stops every effect, so this only silences a loop that outlived the switch.
        pauseLoop(loopId, loopOn);
        return;
    }
    // The loop's sound can be gone although it was on: stopped with every other effect, or never
    // started because every channel was busy.
    const bool sounding = loopId > 0 && player.isEffectActive(static_cast<unsigned>(loopId));
    // Firing calls this over and over; a loop that is on and still sounding must be left alone, or
    // it would restart with every call.
    if (loopOn && sounding) return;
    // Active but not on is the state pauseLoop leaves behind, so the sound goes on under its old
    // id.
    if (sounding) {
        player.resumeEffect(static_cast<unsigned>(loopId));
    } else {
        const unsigned id = audio->playSound(file, true);
        // An id of 0 means that nothing started. The stored id stays as it was and the flag goes
        // off.
        if (id == 0) {
            loopOn = false;  // tried again on the next frame that fires
            return;
        }
        loopId = static_cast<int>(id);
    }
    loopOn = true;
}

void MusicManager::pauseLoop(int loopId, bool& loopOn)
{
    // Covers a loop that was never played (id -1) and one already paused, so a repeated pause does
    // nothing.
    if (!loopOn || loopId <= 0) return;
    AudioPlayer::shared().pauseEffect(static_cast<unsigned>(loopId));
    loopOn = false;
}
