// The player without a device: it keeps the state a real one would report and traces every request.
#include "platform/audio/SilentAudioPlayer.h"

#include "platform/audio/AudioTrace.h"

namespace platform {

// Answers sound requests without a device, keeping only enough state for the queries: the ids of
// looping effects, and the music's name and whether it plays. Each request changes that state
// where needed and writes a trace line.
void SilentAudioPlayer::preloadEffect(const std::string& path) { audiotrace::effectPreloaded(path); }

unsigned SilentAudioPlayer::playEffect(const std::string& path, bool loop)
{
    // Ids count up from 1, since 0 stands for nothing playing; effects played once use up an id
    // too.
    unsigned id = nextId_++;
    if (loop) looping_.insert(id);
    audiotrace::effectPlayed(path, loop, id);
    return id;
}

// A paused loop stays in looping_, so it still counts as active.
void SilentAudioPlayer::pauseEffect(unsigned id) { audiotrace::effectRequest("pause", id); }
void SilentAudioPlayer::resumeEffect(unsigned id) { audiotrace::effectRequest("resume", id); }

void SilentAudioPlayer::stopEffect(unsigned id)
{
    // Erasing an id that is not in the set, such as that of an effect played once, does nothing.
    looping_.erase(id);
    audiotrace::effectRequest("stop", id);
}

void SilentAudioPlayer::stopAllEffects()
{
    looping_.clear();
    audiotrace::allEffectsStopped();
}

void SilentAudioPlayer::preloadBackgroundMusic(const std::string& path) { audiotrace::musicPreloaded(path); }

void SilentAudioPlayer::playBackgroundMusic(const std::string& path, bool loop)
{
    music_ = path;
    musicLoaded_ = true;
    musicPlaying_ = true;
    musicLoops_ = loop;
    audiotrace::musicPlayed(path, loop);
}

void SilentAudioPlayer::pauseBackgroundMusic()
{
    musicPlaying_ = false;
    audiotrace::musicRequest("pause");
}

void SilentAudioPlayer::resumeBackgroundMusic()
{
    // Only a play sets musicLoaded_, so a resume before the first play, even after a preload, does
    // not report music.
    if (musicLoaded_) musicPlaying_ = true;
    audiotrace::musicRequest("resume");
}

void SilentAudioPlayer::stopBackgroundMusic()
{
    // The name is kept, so currentMusic() still returns the stopped track.
    musicPlaying_ = false;
    audiotrace::musicRequest("stop");
}

}  // namespace platform
