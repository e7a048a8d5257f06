// The trace lines of sound requests, shared by every audio player so that a run traces the same
// whether it has a sound device or not.
#pragma once

#include <string>

namespace platform::audiotrace {

void effectPreloaded(const std::string& path);
void effectPlayed(const std::string& path, bool loop, unsigned id);
// "pause", "resume" or "stop" of one effect.
void effectRequest(const char* request, unsigned id);
void allEffectsStopped();

void musicPreloaded(const std::string& path);
void musicPlayed(const std::string& path, bool loop);
// "pause", "resume" or "stop" of the background music.
void musicRequest(const char* request);

}  // namespace platform::audiotrace
