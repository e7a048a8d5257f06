// The shared audio player and the silent one that stands in without a device.
#include "platform/audio/AudioPlayer.h"

#include "platform/audio/SilentAudioPlayer.h"
#include "platform/trace/Trace.h"

namespace platform {

namespace {
std::unique_ptr<AudioPlayer>& installed()
{
    static std::unique_ptr<AudioPlayer> player = std::make_unique<SilentAudioPlayer>();
    return player;
}

void traceSound(std::string_view request, std::string_view path = {}, long long id = -1)
{
    TraceEvent event("sound");
    event.add("request", request);
    if (!path.empty()) event.add("path", path);
    if (id >= 0) event.add("id", id);
    Trace::write(event);
}
}  // namespace

AudioPlayer& AudioPlayer::shared() { return *installed(); }

void AudioPlayer::install(std::unique_ptr<AudioPlayer> player)
{
    installed() = player ? std::move(player) : std::make_unique<SilentAudioPlayer>();
}

void SilentAudioPlayer::preloadEffect(const std::string& path) { traceSound("preload", path); }

unsigned SilentAudioPlayer::playEffect(const std::string& path, bool loop)
{
    unsigned id = nextId_++;
    if (loop) looping_.insert(id);
    TraceEvent event("sound");
    event.add("request", "play").add("path", path).add("loop", loop).add("id", id);
    Trace::write(event);
    return id;
}

void SilentAudioPlayer::pauseEffect(unsigned id) { traceSound("pause", {}, id); }
void SilentAudioPlayer::resumeEffect(unsigned id) { traceSound("resume", {}, id); }

void SilentAudioPlayer::stopEffect(unsigned id)
{
    looping_.erase(id);
    traceSound("stop", {}, id);
}

void SilentAudioPlayer::stopAllEffects()
{
    looping_.clear();
    traceSound("stop-all");
}

void SilentAudioPlayer::preloadBackgroundMusic(const std::string& path)
{
    Trace::write(TraceEvent("music").add("request", "preload").add("path", path));
}

void SilentAudioPlayer::playBackgroundMusic(const std::string& path, bool loop)
{
    music_ = path;
    musicLoaded_ = true;
    musicPlaying_ = true;
    musicLoops_ = loop;
    TraceEvent event("music");
    event.add("request", "play").add("path", path).add("loop", loop);
    Trace::write(event);
}

void SilentAudioPlayer::pauseBackgroundMusic()
{
    musicPlaying_ = false;
    Trace::write(TraceEvent("music").add("request", "pause"));
}

void SilentAudioPlayer::resumeBackgroundMusic()
{
    if (musicLoaded_) musicPlaying_ = true;
    Trace::write(TraceEvent("music").add("request", "resume"));
}

void SilentAudioPlayer::stopBackgroundMusic()
{
    musicPlaying_ = false;
    Trace::write(TraceEvent("music").add("request", "stop"));
}

}  // namespace platform
