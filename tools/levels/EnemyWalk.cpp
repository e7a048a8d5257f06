// The game's enemies on the game's map, frame by frame.
#include "EnemyWalk.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "presentation/AnimationManager.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace levels {

namespace {

constexpr long kSeed = 20261224;
// An enemy this far outside the map has left the road for good.
constexpr float kOffMapMargin = 64;
// Frames beyond twice the road's length at the slowest step, for the turns.
constexpr int kSpareFrames = 240;

// The game keeps its saves in the writable folder and writes them again when the program ends; the
// validator must never touch a player's saves, so it gives the game an empty scratch folder of this
// process's own, and the game reads its level list from the level root alone. The folder goes when
// the program ends, after the game has written its saves (the game is made after this).
void keepSavesAside()
{
    static const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("vantrobel-levels-saves-" + std::to_string(::getpid()));
    static bool done = false;
    if (done) return;
    done = true;
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    platform::FileUtils::getInstance().setWritablePath(scratch.string());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    });
}

// The last line of the captured log: the battle's reason for refusing the level.
std::string lastLine(std::string text)
{
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t start = text.rfind('\n');
    std::string line = start == std::string::npos ? text : text.substr(start + 1);
    const std::string prefix = "vantrobel: ";
    if (line.rfind(prefix, 0) == 0) line.erase(0, prefix.size());
    return line.empty() ? "the battle gives no reason" : line;
}

// The length of the road from the start over the waypoints to the crop, in points.
float roadLength(const TivTMXTiledMap& map)
{
    float length = 0;
    platform::Vec2 from = map.getStartPoint();
    for (const TivPoint& w : map.getWayPoints()) {
        length += std::fabs(w.position.x - from.x) + std::fabs(w.position.y - from.y);
        from = w.position;
    }
    return length + std::fabs(map.getEndPoint().x - from.x) + std::fabs(map.getEndPoint().y - from.y);
}

bool offMap(const TivTMXTiledMap& map, platform::Vec2 p)
{
    const platform::Size size = map.getContentSize();
    return p.x < -kOffMapMargin || p.y < -kOffMapMargin || p.x > size.width + kOffMapMargin ||
           p.y > size.height + kOffMapMargin;
}

// Every enemy type of the theme comes out on the start point as the map's spawn puts it there, and
// walks until it reaches the crop, leaves the map or stands still.
void walkTheme(TivTMXTiledMap& map, int theme, bool doubleSpeed, std::vector<WalkOutcome>& outcomes)
{
    GameGlobal::sharedGlobal().setSpeedable(doubleSpeed);
    if (doubleSpeed)
        map.changeToSpeed2x();
    else
        map.changeToSpeed1x();

    struct Walker {
        platform::RefPtr<Enemy> enemy;
        WalkOutcome outcome;
        bool walking = true;
    };
    std::vector<Walker> walkers;
    float slowestStep = 1e9f;
    const EnemyType first = kEnemyKindsPerGroup * (theme - 1) + 1;
    for (EnemyType type = first; type < first + kEnemyKindsPerGroup; ++type) {
        Enemy* enemy = map.enemyFactory(type);
        enemy->setPosition(map.getStartPoint());
        map.addChild(enemy, TivTMXTiledMap::kEnemyZOrder);
        enemy->setFaceTo(map.getStartDirection());
        enemy->initWayPoints(map.getWayPoints());
        enemy->launchEnemy();
        slowestStep = std::min(slowestStep, enemy->getVelocity().length());
        walkers.push_back({platform::RefPtr<Enemy>(enemy), {type, doubleSpeed, 0, false, 0, enemy->getPosition()}});
    }
    const int frameLimit = static_cast<int>(2 * roadLength(map) / std::max(slowestStep, 0.1f)) + kSpareFrames;

    platform::Director* director = platform::Director::getInstance();
    int walking = static_cast<int>(walkers.size());
    for (int frame = 1; frame <= frameLimit && walking > 0; ++frame) {
        director->step();
        for (Walker& walker : walkers) {
            if (!walker.walking) continue;
            Enemy& enemy = *walker.enemy;
            WalkOutcome& outcome = walker.outcome;
            outcome.frames = frame;
            outcome.lastPosition = enemy.getPosition();
            outcome.waypointsTurned = enemy.getWayPointIndex();
            if (map.getGorvoRect().containsPoint(outcome.lastPosition)) {
                outcome.reachedCrop = true;
                enemy.stopForEatGorvo();  // as the crop takes it in
            } else if (!offMap(map, outcome.lastPosition) && enemy.getVelocity().length() > 0) {
                continue;
            }
            walker.walking = false;
            --walking;
        }
    }
    for (Walker& walker : walkers) {
        outcomes.push_back(walker.outcome);
        walker.enemy->removeFromParent(true);
    }
}

}  // namespace

LevelInBattle loadInBattle(const LevelFiles& files)
{
    LevelInBattle result;
    keepSavesAside();
    platform::FileUtils& fileUtils = platform::FileUtils::getInstance();
    const std::string previousRoot = fileUtils.getAssetRoot();
    fileUtils.setAssetRoot(files.assetRoot);
    {
        // The map's notes about pictures a level root lacks are not the validator's business; a
        // refusal is kept as the battle words it.
        platform::LogCapture log;
        AnimationManager::getInstance();  // it holds the key the map's pictures are read with
        GameGlobal& global = GameGlobal::sharedGlobal();
        global.setCurrentTheme(files.theme);
        global.setCurrentLevel(files.map);
        global.setSpeedable(false);
        platform::seedRandom(kSeed);

        platform::Director* director = platform::Director::getInstance();
        director->runWithScene(platform::Scene::create());
        director->step();
        // The battle reads the level's waves and its bottom-row rule by the game's current level,
        // which the game keeps to the levels of its list.
        const bool listed = global.getCurrentTheme() == files.theme && global.getCurrentLevel() == files.map;
        // As the battle screen does: the enemies' health first, then the map with its waves.
        TivTMXTiledMap* map = listed && global.initEnemyHPandEnhance() ? TivTMXTiledMap::create(files.tmx()) : nullptr;
        if (map) {
            platform::RefPtr<TivTMXTiledMap> keep(map);
            // The table as the level gives it: the turrets standing from the start take their tiles
            // only when the map comes on stage.
            for (int c = 0; c < kColumns; ++c)
                for (int r = 0; r < kRows; ++r) result.tiles[c][r] = map->getTileState(c, r);
            director->getRunningScene()->addChild(map);
            map->pauseMap();  // none of the level's own waves comes out; only the walkers move
            result.started = true;
            result.waypoints = static_cast<int>(map->getWayPoints().size());
            for (bool doubleSpeed : {false, true}) walkTheme(*map, files.theme, doubleSpeed, result.walks);
            map->removeFromParent(true);
        } else if (!listed) {
            result.refusal = "the game's list of levels, data/subject.txt, has no map " + std::to_string(files.map) +
                             " of theme " + std::to_string(files.theme);
        } else {
            result.refusal = lastLine(log.text());
        }
        global.setSpeedable(false);
        platform::Director::reset();
        platform::AutoreleasePool::shared().drain();
    }
    fileUtils.setAssetRoot(previousRoot);
    return result;
}

}  // namespace levels
