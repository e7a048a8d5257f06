// Effects and music with SDL2_mixer.
#include "platform/audio/SdlAudioPlayer.h"

#include "platform/audio/AudioTrace.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

std::unique_ptr<SdlAudioPlayer> SdlAudioPlayer::create()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no sound: cannot start audio (") + SDL_GetError() + ")");
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning(std::string("no sound: no audio device (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::unique_ptr<SdlAudioPlayer>(new SdlAudioPlayer());
}

SdlAudioPlayer::~SdlAudioPlayer()
{
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& entry : effects_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioPlayer::effect(const std::string& path)
{
    if (auto found = effects_.find(path); found != effects_.end()) return found->second;
    if (missing_.count(path)) return nullptr;
    std::string file = FileUtils::getInstance().fullPathForFilename(path);
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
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
        if (channelOwner_[channel] == id) return Mix_Playing(channel) ? channel : -1;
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
    int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
    unsigned id = 0;
    if (channel >= 0 && channel < kEffectChannels) {
        id = nextId_++;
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
        Mix_Pause(channel);
        channelPaused_[channel] = true;
    }
}

void SdlAudioPlayer::resumeEffect(unsigned id)
{
    audiotrace::effectRequest("resume", id);
    if (int channel = channelOf(id); channel >= 0) {
        Mix_Resume(channel);
        channelPaused_[channel] = false;
    }
}

void SdlAudioPlayer::stopEffect(unsigned id)
{
    audiotrace::effectRequest("stop", id);
    if (int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
        channelOwner_[channel] = 0;
        channelPaused_[channel] = false;
    }
}

void SdlAudioPlayer::stopAllEffects()
{
    audiotrace::allEffectsStopped();
    Mix_HaltChannel(-1);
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
    if (path == musicPath_ && music_) return true;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_ = path;
    std::string file = FileUtils::getInstance().fullPathForFilename(path);
    music_ = file.empty() ? nullptr : Mix_LoadMUS(file.c_str());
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
    if (loadMusic(path)) Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioPlayer::pauseBackgroundMusic()
{
    audiotrace::musicRequest("pause");
    if (Mix_PlayingMusic()) Mix_PauseMusic();
}

void SdlAudioPlayer::resumeBackgroundMusic()
{
    audiotrace::musicRequest("resume");
    if (Mix_PausedMusic()) Mix_ResumeMusic();
}

void SdlAudioPlayer::stopBackgroundMusic()
{
    audiotrace::musicRequest("stop");
    Mix_HaltMusic();
}

bool SdlAudioPlayer::isBackgroundMusicPlaying() const { return music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudioPlayer::setVolumes(float effects, float music)
{
    auto level = [](float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); };
    // Every channel, those that sound now and those that start later.
    Mix_Volume(-1, level(effects));
    Mix_VolumeMusic(level(music));
}

}  // namespace platform
