// The SDL2_mixer calls the sound player makes, found when a run first asks for sound. The mixer
// and the codecs and sound servers it pulls in are about a third of the libraries the game would
// otherwise map before its first frame, and a headless or muted run never plays a note.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace platform {

struct MixerLibrary {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&Mix_PausedMusic) pausedMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;

    // The library's calls, looked up once on the first call; null with `*error` saying why when the
    // library or one of its calls cannot be found. `error` may be null.
    static const MixerLibrary* get(std::string* error);
};

}  // namespace platform
