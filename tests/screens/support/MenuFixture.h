// A running scene over the built asset root, with a writable folder and a store of its own for
// each test, the trace kept in memory, and helpers to put a screen on stage, touch it and step.
#pragma once

#include "support/TempFolder.h"

#include "platform/base/Geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace testsupport {

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a scene holding `layer` and steps once, so that it is on stage.
    void show(platform::Node* layer);
    void step(int frames = 1);
    // A finger down at `from`, moved to `to` in one move, and lifted there; then one frame.
    void swipe(platform::Vec2 from, platform::Vec2 to);
    void tap(platform::Vec2 at) { swipe(at, at); }
    void pressBack();
    // The running scene's name as the trace gives it, after any transition has ended.
    std::string runningSceneName();
    // The trace lines of `event` written so far.
    std::vector<std::string> traced(const std::string& event) const;
    // Opens maps 1..lastOpen of the current theme as winning each one in turn would.
    static void openMapsUpTo(int lastOpen);
    static void setGold(int gold);
    static int gold();

    TempFolder writable;
};

}  // namespace testsupport
