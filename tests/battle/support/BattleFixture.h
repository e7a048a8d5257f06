// A running scene with the built asset root behind a scratch root of overrides (wave files), the
// game's catalogs loaded, and helpers to load a fixture map and step frames.
#pragma once

#include "support/TempFolder.h"

#include "battle/TivTMXTiledMap.h"
#include "platform/base/Geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Theme and map of the battle; the wave file and enemy health table are looked up by them.
    void useLevel(int theme, int level);
    // Writes the wave file of the current level into the override root.
    void writeWaves(const std::string& text);
    // Puts a mirror of the built asset root in which `name` does not exist behind the overrides,
    // for tests of a level whose shipped file must be missing.
    void hideBuiltFile(const std::string& name);
    // A fixture map of tests/fixtures/battle, added to the running scene; null when it refuses.
    TivTMXTiledMap* loadMap(const std::string& fixtureName);
    // Steps the director `frames` times.
    void step(int frames);
    // Steps until the battle's start hold is over (the sixth arrow cycle has ended).
    void stepUntilBattleRuns();
    static std::string fixturePath(const std::string& name);
    static std::string writablePath();

    TempFolder overrides;
    TempFolder builtMirror;
    TivTMXTiledMap* map = nullptr;
};

}  // namespace testsupport
