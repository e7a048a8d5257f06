// Sound requests as trace lines: {"event":"sound","request":"play","path":...,"loop":false,"id":1}.
#include "platform/audio/AudioTrace.h"

#include "platform/trace/Trace.h"

namespace platform::audiotrace {

// Turns each sound request into one trace line. Effects use the event name "sound" and background
// music uses "music", while the request field tells what was asked. The functions keep no state
// and touch no device, so a player calls them beside its own work.
void effectPreloaded(const std::string& path)
{
    Trace::write(TraceEvent("sound").add("request", "preload").add("path", path));
}

void effectPlayed(const std::string& path, bool loop, unsigned id)
{
    // The id may be 0, so a play request that produced no sound still leaves its line.
    Trace::write(TraceEvent("sound").add("request", "play").add("path", path).add("loop", loop).add("id", id));
}

void effectRequest(const char* request, unsigned id)
{
    Trace::write(TraceEvent("sound").add("request", request).add("id", id));
}

void allEffectsStopped() { Trace::write(TraceEvent("sound").add("request", "stop-all")); }

void musicPreloaded(const std::string& path)
{
    Trace::write(TraceEvent("music").add("request", "preload").add("path", path));
}

void musicPlayed(const std::string& path, bool loop)
{
    Trace::write(TraceEvent("music").add("request", "play").add("path", path).add("loop", loop));
}

void musicRequest(const char* request) { Trace::write(TraceEvent("music").add("request", request)); }

}  // namespace platform::audiotrace
