// The game's animation catalog run against the built asset root: every animation it builds
// finds all of its frames there, with the frame counts the game plays.
#include "BuildKeys.h"
#include "assetgen/support/AssetManifest.h"
#include "data/GameGlobal.h"
#include "framework/TivUtility.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "presentation/AnimationManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

// Runs the shared AnimationManager against files on disk and counts the frames each animation
// comes back with. The suite's setup writes a scratch progression default and points FileUtils at
// the scratch and built folders before GameGlobal is first asked for. The tests then request
// animations by number, effect or theme and compare sizes through frameCount, which turns a null
// animation into zero. A LogCapture in each test also makes any logged line a failure. The sprite
// and animation caches are shared by the process, so they are emptied after every test.
class CatalogAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        namespace fs = std::filesystem;
        // The game's data object saves once more as the program ends.
        const fs::path scratch = testsupport::processTempFolder("catalog");
        // The built root behind a scratch root whose progression default has reached all eight
        // themes, so that each can be made current (a save must have its default's shape).
        fs::create_directories(scratch / "assets" / "data");
        // Saves get a folder of their own, so writing progress never touches the built root.
        fs::create_directories(scratch / "save");
        FileUtils& files = FileUtils::getInstance();
        files.setAssetRoot((scratch / "assets").string());
        // Clearing has to come before adding, or the built root would be dropped again.
        files.clearSearchPaths();
        files.addSearchPath(assetgen_test::kRoot);
        files.setWritablePath((scratch / "save").string());
        // One line with the theme count, then one line per theme: its map count followed by a flag
        // for each map.
        std::string plain = "8\n";
        for (int theme = 1; theme <= 8; ++theme) {
            const int maps = theme <= 4 ? 20 : 10;
            plain += std::to_string(maps);
            // Only the first map's flag is 1: theme 1 becomes "20 1" and nineteen zeros, theme 5
            // "10 1" and nine zeros.
            for (int map = 0; map < maps; ++map) plain += map == 0 ? " 1" : " 0";
            plain += "\n";
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the next one can read it.
        std::ofstream((scratch / "assets" / "data" / "subject.txt").string())
            << korvanel::TivUtility::simpleEncrypt255(plain, buildkeys::kSaveFileKey);
        // Called for its effect alone, once the folders and the default are in place.
        GameGlobal::sharedGlobal();
    }
    void TearDown() override
    {
        // Frames left by one test could otherwise hide a missing atlas in the next.
        AnimationCache::getInstance()->removeAllAnimations();
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        Director::reset();
    }
    // Each test gets a new fixture but the same manager, so what one test builds in it can outlive
    // that test.
    AnimationManager& catalog = *AnimationManager::getInstance();
};

// A missing animation fails as a count of 0 instead of crashing the test.
std::size_t frameCount(Animation* animation) { return animation ? animation->getFrames().size() : 0; }

TEST_F(CatalogAssets, EveryTurretLookBulletAndSharedAnimationFindsItsFrames)
{
    // Capturing starts before the atlas is loaded, so messages from loading count too.
    LogCapture log;
    // The loading screen loads the shared battle atlas before it builds the catalog.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("accessory.plist");
    catalog.initAnimationMap();
    for (int type = 0; type < kTurretTypeCount; ++type) {
        const auto turret = static_cast<TurretType>(type);
        for (int level = 0; level < kTurretLevelCount; ++level) {
            SCOPED_TRACE(std::string(kTurretTypeNames[type]) + " level " + std::to_string(level + 1));
            // The level is zero-based here: level 0 is the base number itself, though the trace
            // calls it level 1.
            const auto look = static_cast<TivAnimationType>(AnimationManager::turretLookBase(turret) + level);
            EXPECT_EQ(frameCount(catalog.getAnimation(look)), type == TURRET_ELECTRONIC_BALL ? 4u : 3u);
            const auto bullet = static_cast<TivAnimationType>(AnimationManager::bulletLookBase(turret) + level);
            EXPECT_GE(frameCount(catalog.getAnimation(bullet)), 2u) << "a bullet look needs a moving picture";
        }
    }
    // The tile indicator, auto-upgrade, focus marker, birth, death, smoke, crop tap and upgrade.
    const struct {
        int number;
        // These counts are exact, so a surplus frame fails as a missing one does.
        std::size_t frames;
    } others[] = {{107, 5}, {162, 5}, {163, 5}, {164, 6}, {165, 5}, {166, 5}, {167, 4}, {168, 5}};
    for (const auto& other : others) {
        EXPECT_EQ(frameCount(catalog.getAnimation(static_cast<TivAnimationType>(other.number))), other.frames)
            << "animation " << other.number;
    }
    EXPECT_EQ(log.lineCount(), 0) << log.text();
}

TEST_F(CatalogAssets, EveryEffectHasAllTheFramesItPlays)
{
    const struct {
        EffectType effect;
        std::size_t frames;
    } effects[] = {
        {EFFECT_GOURD_HIT, 2},        {EFFECT_CLOVER_HIT, 2},    {EFFECT_ELECTRONIC_BALL_HIT, 2},
        {EFFECT_BUBBLE_HIT, 2},       {EFFECT_TOXIC_HIT, 4},     {EFFECT_SUNFLOWER_HIT, 6},
        {EFFECT_SUNFLOWER_SPLASH, 2}, {EFFECT_ROCKET_SPLASH, 2}, {EFFECT_ARROW_SPLASH, 3},
        {EFFECT_FIRE_GOURD_HIT, 2},   {EFFECT_ICEPICK_HIT, 2},   {EFFECT_SNOWFLAKE_HIT, 6},
        {EFFECT_SNOWFLAKE_SPLASH, 2}, {EFFECT_SUNSHINE_HIT, 2},  {EFFECT_BUBBLE_SLOW, 2},
        {EFFECT_SNOWFLAKE_SLOW, 1},   {EFFECT_SNOWBALL_SLOW, 1}, {EFFECT_SKULL_STOP, 3},
        {EFFECT_TOXIC_LASTING, 4},    {EFFECT_SKULL_HIT, 2},     {EFFECT_MUSHROOM_HIT, 2},
        {EFFECT_CLUSTER_BOMB_HIT, 6}, {EFFECT_ARROW_HIT, 6},     {EFFECT_ROCKET_HIT, 5},
        {EFFECT_OCTOPUS_HIT, 4},      {EFFECT_PLANE_HIT, 2},     {EFFECT_SNOWBALL_HIT, 2},
    };
    LogCapture log;
    // No atlas is loaded by this test itself; the effects are requested directly, without
    // initAnimationMap.
    for (const auto& e : effects) {
        EXPECT_EQ(frameCount(catalog.createAnimationEffect(e.effect)), e.frames) << "effect " << e.effect;
    }
    EXPECT_EQ(log.lineCount(), 0) << log.text();
}

TEST_F(CatalogAssets, EveryThemesWalkCyclesHaveBothSteps)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    // Fatal, because the loop below makes themes up to 8 current.
    ASSERT_EQ(global.getTotalSubject(), 8) << "the built data defaults are needed";
    LogCapture log;
    for (int theme = 1; theme <= 8; ++theme) {
        // Themes 5 to 8 use the same type numbers as 1 to 4, so the current theme must be set
        // before each lookup.
        global.setCurrentTheme(theme);
        // Thirteen types per theme, repeating after four: theme 1 starts at 1, theme 4 at 40,
        // theme 5 at 1 again.
        const int first = ((theme - 1) % 4) * 13 + 1;
        for (int type = first; type < first + 13; ++type) {
            EXPECT_EQ(frameCount(catalog.getAnimation(static_cast<TivAnimationType>(type))), 2u)
                << "theme " << theme << ", enemy type " << type;
        }
    }
    // GameGlobal outlives the test and TearDown leaves it alone, so the theme is put back here.
    global.setCurrentTheme(1);
    EXPECT_EQ(log.lineCount(), 0) << log.text();
}

}  // namespace
