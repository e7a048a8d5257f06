// The shared set-up of the battle suites.
#include "battle/support/BattleFixture.h"
#include "support/TempFolder.h"

#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "presentation/AnimationManager.h"

#include <unistd.h>
#include <filesystem>

namespace testsupport {

// The order matters here: the asset paths come first, since the catalogs, the level tables and the
// scene set-up that follow may read from them. The scene runs last and is stepped once, so a test
// starts with a running scene that loadMap can add to.
void BattleFixture::SetUp()
{
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.clearSearchPaths();
    files.setAssetRoot(overrides.path());
    files.addSearchPath(VANTROBEL_BUILD_DIR "/assets");
    files.setWritablePath(writablePath());
    // A fixed seed gives each test the same random sequence, whatever ran before it.
    platform::seedRandom(20261224);
    // The catalogs sit in process-wide singletons, so one load serves every test of the program.
    // The flag is set before the loading starts, so the load is attempted only once.
    static bool catalogsLoaded = false;
    if (!catalogsLoaded) {
        catalogsLoaded = true;
        AnimationManager* animations = AnimationManager::getInstance();  // first: it sets the texture key
        platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("accessory.plist");
        animations->initAnimationMap();
    }
    GameGlobal::sharedGlobal().setSpeedable(false);
    useLevel(1, 1);
    platform::Director::getInstance()->runWithScene(platform::Scene::create());
    platform::Director::getInstance()->step();
}

// The map pointer does not own the map, so it is cleared before the director is reset and cannot
// be used after its scene has gone.
void BattleFixture::TearDown()
{
    map = nullptr;
    platform::Director::reset();
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.clearSearchPaths();
    files.setAssetRoot("");
    files.setWritablePath("");
}

// Theme and level are set first because the two loads after them take no arguments and work for
// the current level.
void BattleFixture::useLevel(int theme, int level)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setCurrentTheme(theme);
    global.setCurrentLevel(level);
    AnimationManager::getInstance()->loadThemeAnimal();
    global.initEnemyHPandEnhance();
}

// The file name comes from the current theme and level, so useLevel must be called before this and
// loadMap after it. Theme 1 and level 1 give data/subject1/map1.txt.
void BattleFixture::writeWaves(const std::string& text)
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    writeFile(overrides / ("data/subject" + std::to_string(global.getCurrentTheme()) + "/map" +
                           std::to_string(global.getCurrentLevel()) + ".txt"),
              text);
}

// For data/subject1/map1.txt the first pass links everything but data and makes a real data
// folder, the second does the same inside it for subject1, and the third links every map but
// map1.txt and stops. Call it once per test: create_symlink throws when the link is already there.
void BattleFixture::hideBuiltFile(const std::string& name)
{
    namespace fs = std::filesystem;
    fs::path from = VANTROBEL_BUILD_DIR "/assets";
    fs::path to = builtMirror.path();
    // Along the hidden path every other entry is linked; the path's own folders are made anew.
    for (const fs::path& part : fs::path(name)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != part) fs::create_symlink(entry.path(), to / entry.path().filename());
        }
        from /= part;
        to /= part;
        if (!fs::is_directory(from)) break;
        fs::create_directory(to);
    }
    platform::FileUtils& files = platform::FileUtils::getInstance();
    // Only the search path is swapped. The asset root stays on the overrides, so wave files
    // written by the test still count.
    files.clearSearchPaths();
    files.addSearchPath(builtMirror.path());
}

std::string BattleFixture::writablePath()
{
    // The game's data object writes its saves once more when the program ends, so the writable
    // folder outlives every test.
    return testsupport::processTempFolder("battle");
}

std::string BattleFixture::fixturePath(const std::string& name)
{
    return std::string(VANTROBEL_FIXTURES) + "/battle/" + name;
}

// A refused map leaves the member null as well as the return value, and nothing is added to the
// scene.
TivTMXTiledMap* BattleFixture::loadMap(const std::string& fixtureName)
{
    map = TivTMXTiledMap::create(fixturePath(fixtureName));
    if (map) platform::Director::getInstance()->getRunningScene()->addChild(map);
    return map;
}

void BattleFixture::step(int frames)
{
    for (int i = 0; i < frames; ++i) platform::Director::getInstance()->step();
}

void BattleFixture::stepUntilBattleRuns()
{
    // The cap of 2000 frames ends the loop even if the counter never reaches 7, and a null map
    // ends it at once. Neither case is reported to the caller.
    for (int i = 0; i < 2000 && map && map->getStartCounter() < 7; ++i) step(1);
}

}  // namespace testsupport
