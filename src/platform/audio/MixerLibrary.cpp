// Finding SDL2_mixer's calls: through SDL's own loader on the desktop; in the browser build the
// mixer is linked in and its calls are taken as they are.
#include "platform/audio/MixerLibrary.h"

#include <SDL.h>

#include <optional>

namespace platform {

namespace {

#ifndef __EMSCRIPTEN__
// The run-time name of the library that libsdl2-mixer-2.0-0 installs.
constexpr const char* kMixerLibraryName = "libSDL2_mixer-2.0.so.0";

// Fills `slot`; the first call not found is named in `error`.
template <typename Call>
void find(void* object, const char* name, Call& slot, std::string& error)
{
    slot = reinterpret_cast<Call>(SDL_LoadFunction(object, name));
    if (!slot && error.empty()) error = std::string(kMixerLibraryName) + " has no " + name;
}
#endif

struct Loaded {
    std::optional<MixerLibrary> calls;
    std::string error;
};

Loaded load()
{
    Loaded loaded;
    MixerLibrary calls;
#ifdef __EMSCRIPTEN__
    calls = {&Mix_Init,        &Mix_Quit,     &Mix_OpenAudio,    &Mix_CloseAudio,   &Mix_AllocateChannels,
             &Mix_LoadWAV,     &Mix_FreeChunk, &Mix_PlayChannel, &Mix_Playing,      &Mix_Pause,
             &Mix_Resume,      &Mix_HaltChannel, &Mix_LoadMUS,   &Mix_FreeMusic,    &Mix_PlayMusic,
             &Mix_PlayingMusic, &Mix_PausedMusic, &Mix_PauseMusic, &Mix_ResumeMusic, &Mix_HaltMusic,
             &Mix_Volume, &Mix_VolumeMusic};
    loaded.calls = calls;
#else
    // Kept loaded for the rest of the run: sounds and music may play until the very end.
    void* object = SDL_LoadObject(kMixerLibraryName);
    if (!object) {
        loaded.error = SDL_GetError();
        return loaded;
    }
    std::string& error = loaded.error;
    find(object, "Mix_Init", calls.init, error);
    find(object, "Mix_Quit", calls.quit, error);
    find(object, "Mix_OpenAudio", calls.openAudio, error);
    find(object, "Mix_CloseAudio", calls.closeAudio, error);
    find(object, "Mix_AllocateChannels", calls.allocateChannels, error);
    find(object, "Mix_LoadWAV", calls.loadWav, error);
    find(object, "Mix_FreeChunk", calls.freeChunk, error);
    find(object, "Mix_PlayChannel", calls.playChannel, error);
    find(object, "Mix_Playing", calls.playing, error);
    find(object, "Mix_Pause", calls.pause, error);
    find(object, "Mix_Resume", calls.resume, error);
    find(object, "Mix_HaltChannel", calls.haltChannel, error);
    find(object, "Mix_LoadMUS", calls.loadMusic, error);
    find(object, "Mix_FreeMusic", calls.freeMusic, error);
    find(object, "Mix_PlayMusic", calls.playMusic, error);
    find(object, "Mix_PlayingMusic", calls.playingMusic, error);
    find(object, "Mix_PausedMusic", calls.pausedMusic, error);
    find(object, "Mix_PauseMusic", calls.pauseMusic, error);
    find(object, "Mix_ResumeMusic", calls.resumeMusic, error);
    find(object, "Mix_HaltMusic", calls.haltMusic, error);
    find(object, "Mix_Volume", calls.volume, error);
    find(object, "Mix_VolumeMusic", calls.volumeMusic, error);
    if (error.empty()) loaded.calls = calls;
#endif
    return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string* error)
{
    static const Loaded loaded = load();
    if (!loaded.calls && error) *error = loaded.error;
    return loaded.calls ? &*loaded.calls : nullptr;
}

}  // namespace platform
