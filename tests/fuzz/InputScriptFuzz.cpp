// Fuzz target: the desktop host's input script, parsed and, when it parses, played frame by frame
// into an input queue and delivered to the touch and key dispatchers.
#include "app/desktop/InputScript.h"
#include "platform/base/Log.h"
#include "platform/input/InputQueue.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"

#include <limits>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::LogCapture quiet;
    std::string error;
    auto script = host::parseInputScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.script", error);
    if (!script) return 0;
    platform::InputQueue queue;
    platform::TouchDispatcher touches;
    platform::KeypadDispatcher keys;
    // The frames with events, and the frames either side of them.
    std::set<long long> frames;
    for (const host::ScriptEvent& event : script->events) {
        frames.insert(event.frame);
        if (event.frame > std::numeric_limits<long long>::min()) frames.insert(event.frame - 1);
        if (event.frame < std::numeric_limits<long long>::max()) frames.insert(event.frame + 1);
    }
    for (long long frame : frames) {
        script->queueFrame(frame, queue);
        queue.deliver(touches, keys);
    }
    return 0;
}
