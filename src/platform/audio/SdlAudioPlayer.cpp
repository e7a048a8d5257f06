// Effects and music with SDL2_mixer.
#include "platform/audio/SdlAudioPlayer.h"

#include "platform/audio/AudioTrace.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

// Plays effects and music through the SDL2_mixer calls that MixerLibrary looked up. An effect path
// goes through a cache of loaded chunks to a mixer channel, and the caller gets an id that later
// requests turn back into a channel, provided the effect still holds it. Music has a single slot,
// replaced when another path is asked for. Requests are traced even when nothing can be played. A
// player exists only once the device is open, so the other methods use the mixer without checking
// for it.
std::unique_ptr<SdlAudioPlayer> SdlAudioPlayer::create()
{
    std::string missing;
    const MixerLibrary* mixer = MixerLibrary::get(&missing);
    if (!mixer) {
        logWarning("no sound: cannot load the sound mixer (" + missing + ")");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no sound: cannot start audio (") + SDL_GetError() + ")");
        return nullptr;
    }
    mixer->init(MIX_INIT_MP3);
    if (mixer->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning(std::string("no sound: no audio device (") + Mix_GetError() + ")");
        // Undoes the two earlier steps in reverse, so a failed start leaves neither the mixer nor
        // SDL audio initialised.
        mixer->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->allocateChannels(kEffectChannels);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlAudioPlayer>(new SdlAudioPlayer(*mixer));
}

SdlAudioPlayer::~SdlAudioPlayer()
{
    // Playback is halted before chunks and music are freed, and the device closes only after that;
    // -1 means every channel.
    mixer_.haltChannel(-1);
    mixer_.haltMusic();
    if (music_) mixer_.freeMusic(music_);
    for (auto& entry : effects_) mixer_.freeChunk(entry.second);
    mixer_.closeAudio();
    mixer_.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk, loading it on first use, or null when it cannot be loaded. The player
// keeps ownership until its destructor, so callers must not free it.
Mix_Chunk* SdlAudioPlayer::effect(const std::string& path)
{
    if (auto found = effects_.find(path); found != effects_.end()) return found->second;
    // A path that failed once is not tried again for the life of this player, even if the file
    // appears later.
    if (missing_.count(path)) return nullptr;
    std::string file = FileUtils::getInstance().fullPathForFilename(path);
    Mix_Chunk* chunk = file.empty() ? nullptr : mixer_.loadWav(file.c_str());
    if (!chunk) {
        // Once per file: a missing sound would otherwise warn on every shot.
        missing_[path] = true;
        logWarning("cannot play sound " + path +
                   (file.empty() ? ": file not found" : std::string(": ") + Mix_GetError()));
        return nullptr;
    }
    effects_[path] = chunk;
    return chunk;
}

int SdlAudioPlayer::channelOf(unsigned id) const
{
    if (id == 0) return -1;
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        // Owners are not cleared when an effect ends by itself, so the mixer is asked too. A
        // paused channel still counts as playing.
        if (channelOwner_[channel] == id) return mixer_.playing(channel) ? channel : -1;
    }
    return -1;
}

void SdlAudioPlayer::preloadEffect(const std::string& path)
{
    audiotrace::effectPreloaded(path);
    effect(path);
}

unsigned SdlAudioPlayer::playEffect(const std::string& path, bool loop)
{
    Mix_Chunk* chunk = effect(path);
    // The first -1 picks any free channel. The last argument counts repeats: 0 plays once, -1
    // loops without end. With all channels busy the result is -1 and the id stays 0.
    int channel = chunk ? mixer_.playChannel(-1, chunk, loop ? -1 : 0) : -1;
    unsigned id = 0;
    if (channel >= 0 && channel < kEffectChannels) {
        id = nextId_++;
        // Overwriting the owner retires the id of the effect that used this channel before.
        channelOwner_[channel] = id;
        channelPaused_[channel] = false;
    }
    audiotrace::effectPlayed(path, loop, id);
    return id;
}

void SdlAudioPlayer::pauseEffect(unsigned id)
{
    audiotrace::effectRequest("pause", id);
    if (int channel = channelOf(id); channel >= 0) {
        mixer_.pause(channel);
        channelPaused_[channel] = true;
    }
}

void SdlAudioPlayer::resumeEffect(unsigned id)
{
    audiotrace::effectRequest("resume", id);
    if (int channel = channelOf(id); channel >= 0) {
        mixer_.resume(channel);
        channelPaused_[channel] = false;
    }
}

void SdlAudioPlayer::stopEffect(unsigned id)
{
    audiotrace::effectRequest("stop", id);
    if (int channel = channelOf(id); channel >= 0) {
        mixer_.haltChannel(channel);
        channelOwner_[channel] = 0;
        channelPaused_[channel] = false;
    }
}

void SdlAudioPlayer::stopAllEffects()
{
    audiotrace::allEffectsStopped();
    mixer_.haltChannel(-1);
    std::fill(channelOwner_.begin(), channelOwner_.end(), 0u);
    std::fill(channelPaused_.begin(), channelPaused_.end(), false);
}

bool SdlAudioPlayer::isEffectActive(unsigned id) const { return channelOf(id) >= 0; }

bool SdlAudioPlayer::isEffectPaused(unsigned id) const
{
    int channel = channelOf(id);
    return channel >= 0 && channelPaused_[static_cast<std::size_t>(channel)];
}

bool SdlAudioPlayer::loadMusic(const std::string& path)
{
    // After a failed load `music_` is null, so asking for the same path tries again.
    if (path == musicPath_ && music_) return true;
    // The old track must stop before it is freed.
    mixer_.haltMusic();
    if (music_) mixer_.freeMusic(music_);
    music_ = nullptr;
    musicPath_ = path;
    std::string file = FileUtils::getInstance().fullPathForFilename(path);
    music_ = file.empty() ? nullptr : mixer_.loadMusic(file.c_str());
    if (!music_) {
        logWarning("cannot play music " + path +
                   (file.empty() ? ": file not found" : std::string(": ") + Mix_GetError()));
        return false;
    }
    return true;
}

void SdlAudioPlayer::preloadBackgroundMusic(const std::string& path)
{
    audiotrace::musicPreloaded(path);
    loadMusic(path);
}

void SdlAudioPlayer::playBackgroundMusic(const std::string& path, bool loop)
{
    audiotrace::musicPlayed(path, loop);
    // Unlike the repeat count for effects, this one counts plays, so once is 1 rather than 0.
    if (loadMusic(path)) mixer_.playMusic(music_, loop ? -1 : 1);
}

void SdlAudioPlayer::pauseBackgroundMusic()
{
    audiotrace::musicRequest("pause");
    if (mixer_.playingMusic()) mixer_.pauseMusic();
}

void SdlAudioPlayer::resumeBackgroundMusic()
{
    audiotrace::musicRequest("resume");
    if (mixer_.pausedMusic()) mixer_.resumeMusic();
}

void SdlAudioPlayer::stopBackgroundMusic()
{
    audiotrace::musicRequest("stop");
    mixer_.haltMusic();
}

bool SdlAudioPlayer::isBackgroundMusicPlaying() const
{
    // The mixer reports paused music as playing, hence the separate pause check.
    return music_ && mixer_.playingMusic() && !mixer_.pausedMusic();
}

void SdlAudioPlayer::setVolumes(float effects, float music)
{
    // Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 + 0.5, cut to
    // 90. Values outside 0 to 1 are clamped first.
    auto level = [](float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); };
    // Every channel, those that sound now and those that start later.
    mixer_.volume(-1, level(effects));
    mixer_.volumeMusic(level(music));
}

}  // namespace platform
