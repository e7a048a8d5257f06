// The desktop's answer to the bridge and its two battle keys in scripts.
#include "app/desktop/DesktopKeys.h"
#include "app/desktop/InputScript.h"

#include "framework/TivBridge.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

namespace {

// The trace is opened in memory before the first call, so the two banner calls and the exit give
// exactly three lines in call order, with the exit at index 2. The exit flag is still down after
// the banner calls: only exit raises it.
TEST(DesktopKeysTest, TheBridgesExitEndsTheRunAndEveryCallIsTraced)
{
    platform::Trace::openMemory();
    host::installDesktopHostCalls(false);
    korvanel::TivBridge::showBanner();
    korvanel::TivBridge::hideBanner();
    EXPECT_FALSE(host::isExitRequested());
    korvanel::TivBridge::exit(0);
    EXPECT_TRUE(host::isExitRequested());
    const auto& lines = platform::Trace::memoryLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("CPP_showBanner"), std::string::npos);
    EXPECT_NE(lines[2].find("CPP_exit"), std::string::npos);
    // Clearing lowers the flag and also cuts the bridge's exit off from it, as the second exit
    // leaves the flag down.
    host::clearExitRequest();
    korvanel::TivBridge::exit(0);
    EXPECT_FALSE(host::isExitRequested()) << "without the desktop's handler a call is only traced";
    platform::Trace::close();
}

TEST(DesktopKeysTest, ScriptsNameTheSpaceAndDKeys)
{
    std::string error;
    auto script = host::parseInputScript("10 key space\n12 key d\n", "keys.script", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events.size(), 2u);
    EXPECT_EQ(script->events[0].kind, host::ScriptEvent::Kind::KEY_SPACE);
    EXPECT_EQ(script->events[1].kind, host::ScriptEvent::Kind::KEY_D);
    host::DesktopKeys keys;
    // Frame 11 lies between the two events. Nothing is queued, not even the space key of frame 10,
    // so keys are matched to their exact frame and earlier ones are not made up for.
    script->queueDesktopKeys(11, keys);
    EXPECT_TRUE(keys.empty());
    script->queueDesktopKeys(12, keys);
    EXPECT_FALSE(keys.empty());
    keys.deliver();  // no battle on stage: dropped
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(host::parseInputScript("10 key x\n", "keys.script", error));
    EXPECT_NE(error.find("'space' or 'd'"), std::string::npos);
}

}  // namespace
