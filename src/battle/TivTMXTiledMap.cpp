// Creating and destroying the battle map, in the fixed creation order.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleTrace.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteBatchNode.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "presentation/AnimationManager.h"

using platform::Vec2;

// Brings a battle map to life in fixed steps and undoes its effect on shared state if a step
// fails. create() runs init(), which checks the grid size and passes on to initMap(); the ready
// flag is set only at the very end and later decides how the destructor behaves. The instance
// pointer and the coin count are static, so an old map and a new one can briefly compete for them.
// The focus functions keep at most one target, either an enemy or an obstacle.
TivTMXTiledMap* TivTMXTiledMap::s_instance = nullptr;
int TivTMXTiledMap::_currentCoinNum = 0;

TivTMXTiledMap* TivTMXTiledMap::create(const std::string& tmxFile)
{
    TivTMXTiledMap* map = platform::makeAutoreleased<TivTMXTiledMap>(tmxFile);
    // The pointer moves only after creation has succeeded, so a level that fails leaves the
    // earlier map reachable. While init() runs, sharedMap() therefore does not yet answer with the
    // new map.
    if (map) s_instance = map;
    return map;
}

TivTMXTiledMap* TivTMXTiledMap::sharedMap() { return s_instance; }

// The initializer saves the old count before the body zeroes it. With 350 coins in a running
// battle, coinsBefore holds 350 and the count becomes 0; if the new map fails, its destructor puts
// 350 back.
TivTMXTiledMap::TivTMXTiledMap() : coinsBefore(_currentCoinNum) { _currentCoinNum = 0; }

TivTMXTiledMap::~TivTMXTiledMap()
{
    // A newer map may already have taken the pointer, and destroying the old one must not clear
    // it.
    if (s_instance == this) s_instance = nullptr;
    if (!ready) {
        // A level that refused to start takes nothing from the battle that may still be running.
        _currentCoinNum = coinsBefore;
        return;
    }
    // No spare enemy outlives the map that parked it.
    Enemy::enemyCacheArray.clear();
}

bool TivTMXTiledMap::init(const std::string& tmxFile)
{
    // Read first, before any step could draw a number, but kept in a member until initMap() traces
    // it, because only then is it certain that the battle starts.
    startRandomState = platform::randomState();
    if (!initWithTMXFile(tmxFile)) return false;  // the loader has named the file and the fault
    const platform::Size size = getMapSize();
    // tileState is a fixed array of 14 by 8, so a map of another size would not match its indices.
    if (static_cast<int>(size.width) != kGridColumns || static_cast<int>(size.height) != kGridRows) {
        platform::logWarning(tmxFile + ": the map is " + std::to_string(static_cast<int>(size.width)) + " x " +
                             std::to_string(static_cast<int>(size.height)) +
                             " tiles, a battle map must be 14 x 8; this level will not start");
        return false;
    }
    return initMap();
}

bool TivTMXTiledMap::initMap()
{
    upgradeIconLayer = platform::Layer::create();
    upgradeIconLayer->setContentSize(getContentSize());
    upgradeIconLayer->setPosition(0, 0);
    addChild(upgradeIconLayer, 601);
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("turret/gourd.plist");
    initBatchNodes();
    // Returning false here or at the waves leaves ready unset, which makes the destructor restore
    // the coins.
    if (!initObject()) return false;
    if (!initEnemyWaveFromTextFile()) return false;
    initWaveWeight();
    initTileState();
    setGorvo();
    // No screen is known yet during creation, so the selector is not made here; initGameLayer()
    // calls this again once there is one.
    initTurretSelector();
    initTurretUpgrade();
    spawnAnimation = AnimationManager::getInstance()->getAnimation(ANIMATION_ENEMY_BIRTH);
    scheduleUpdate();
    battletrace::battleStarted(*this, startRandomState);
    // Set last, since onEnter() places no turrets and the destructor keeps the coin count only on
    // the strength of this flag.
    ready = true;
    return true;
}

void TivTMXTiledMap::initBatchNodes()
{
    platform::Director* director = platform::Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const platform::Size visible = director->getVisibleSize();
    // The collection item waits above the visible area until one is won.
    collectItemSprite = platform::Sprite::create();
    collectItemSprite->setPosition(origin.x + visible.width / 2, origin.y + 600);
    addChild(collectItemSprite, 610);

    const int theme = GameGlobal::sharedGlobal().getCurrentTheme();
    // Theme 3 gives "subject/subject3/obstacle/", which holds both the frame list and the batch
    // picture.
    const std::string folder = "subject/subject" + std::to_string(theme) + "/obstacle/";
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        GameGlobal::crossPlatformString(folder + "obstacle.plist"));
    obstacleBatch = platform::SpriteBatchNode::create(GameGlobal::crossPlatformString(folder + "obstacle.png"), 29);
    if (obstacleBatch) addChild(obstacleBatch);

    buildEffect = platform::Sprite::create();
    // Keeps the blank sprite's own frame, which playBuildEffect() puts back before each new
    // animation.
    buildEffectFrame = buildEffect->getSpriteFrame();
    addChild(buildEffect, 15);
    // The collection items' and the harvest medal's pictures.
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bonus.plist");
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mainlayer.plist");
}

void TivTMXTiledMap::setFocusEnemy(Enemy* enemy)
{
    // Picking an enemy replaces an obstacle in focus. This only drops the pointer: hiding the
    // marker and tracing focus_cleared happen in clearFocusObstacle(). A null enemy leaves no
    // focus and writes no event.
    focusObstacle = nullptr;
    focusEnemy = enemy;
    if (enemy) battletrace::focusSet("enemy", enemy->getSpawnNumber());
}

void TivTMXTiledMap::setFocusObstacle(Obstacle* obstacle)
{
    focusEnemy = nullptr;
    focusObstacle = obstacle;
    if (obstacle) battletrace::focusSet("obstacle", static_cast<int>(obstacleArray.indexOf(obstacle)));
}

void TivTMXTiledMap::clearFocusEnemy()
{
    // The pointer is raw and is used here, so this must run while the enemy still exists. A second
    // call finds null and does nothing.
    if (focusEnemy) {
        battletrace::focusCleared("enemy", focusEnemy->getSpawnNumber());
        focusEnemy->setConvergeVisible(false);
    }
    focusEnemy = nullptr;
}

void TivTMXTiledMap::clearFocusObstacle()
{
    if (focusObstacle) {
        // The index is looked up at this moment, so the focus has to be cleared before the
        // obstacle is taken out of obstacleArray.
        battletrace::focusCleared("obstacle", static_cast<int>(obstacleArray.indexOf(focusObstacle)));
        focusObstacle->setConvergeVisible(false);
    }
    focusObstacle = nullptr;
}
