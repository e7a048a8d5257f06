// The battle map: the level's TMX tile map extended with the whole state of one battle (tiles,
// road, waves, enemies, bullets, obstacles, crop, coins) and its per-frame step. Exactly one runs
// at a time, reached through sharedMap(). Its code is split by concern over the
// TivTMXTiledMap_*.cpp files.
#pragma once

#include "battle/TileState.h"
#include "battle/units/UnitTypes.h"
#include "data/TurretType.h"
#include "platform/base/Vector.h"
#include "platform/tmx/TMXLayer.h"
#include "platform/tmx/TMXTiledMap.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class Animation;
class Label;
class Layer;
class Sprite;
class SpriteBatchNode;
class TMXObjectGroup;
}  // namespace platform

class BattleScreenHooks;
class BulletBase;
class Enemy;
class Gorvo;
class Obstacle;
class TurretBase;

class TivTMXTiledMap : public platform::TMXTiledMap {
public:
    static constexpr int kGridColumns = 14;
    static constexpr int kGridRows = 8;
    static constexpr int kBorderColumn = 13;
    static constexpr int kFullCropHealth = 10;
    static constexpr int kMaxPresentTurrets = 10;
    static constexpr int kEnemyZOrder = 16;
    static constexpr int kObstacleZOrder = 12;
    // Fired bullets sit here among the map's children; child cluster bombs far above.
    static constexpr int kBulletZOrder = 20;
    static constexpr int kChildBombZOrder = 600;

    // The coins of the running battle.
    static int _currentCoinNum;

    // Null, with one line naming the file and the fault, when the level cannot start: the TMX map
    // cannot be loaded or is not 14 × 8, its start direction is not 1..4, or its wave file is
    // missing, malformed or names an enemy type outside 1..52.
    static TivTMXTiledMap* create(const std::string& tmxFile);
    // The most recently created map (null before the first and after it is gone).
    static TivTMXTiledMap* sharedMap();

    TivTMXTiledMap();
    ~TivTMXTiledMap() override;
    using platform::TMXTiledMap::init;
    bool init(const std::string& tmxFile);

    platform::TMXObjectGroup* getObjectLayer() const { return objectGroup; }
    void initGameLayer(BattleScreenHooks* screen) { gameLayer = screen; }

    // Grid and taps (TivTMXTiledMap_Grid.cpp).
    platform::Vec2 postionToTileGL(platform::Vec2 p) const;
    platform::Vec2 postionToTileLeftBottomGL(platform::Vec2 p) const;
    platform::Vec2 postionToTileCenterGL(platform::Vec2 p) const;
    platform::Vec2 positionToTileCoord(platform::Vec2 p) const;
    platform::Vec2 tileCoordToTileCenterPosition(platform::Vec2 t) const;
    int tileStateByPos(platform::Vec2 p) const;
    // The state of GL tile (column, row); TILE_BLOCKED outside the grid.
    int getTileState(int column, int row) const;
    static int getRand(int a, int b);
    void initTileState();
    void initTileStateForRoad();
    void initTileStateForObstacle();
    void initTileStateForDec();
    void handleTouch(platform::Vec2 p);
    void initTouchableTileAnimation();

    // Objects, road, crop and start sign (TivTMXTiledMap_Objects.cpp).
    const platform::Vec2& getStartPoint() const { return startPoint; }
    int getStartDirection() const { return startDirection; }
    const platform::Vec2& getEndPoint() const { return endPoint; }
    const platform::Rect& getGorvoRect() const { return gorvoRect; }
    const std::vector<TivPoint>& getWayPoints() const { return wayPoints; }
    const platform::Vector<Obstacle>& getObstacleArray() const { return obstacleArray; }
    const std::vector<platform::Vec2>& getPresentTurretPoints() const { return presentTurretPoints; }
    int getPresentTurretType(int index) const { return presentTurretTypes[index]; }
    Gorvo* getGorvo() const { return gorvo; }
    platform::Label* getHpLabel() const { return hpLabel; }
    platform::Sprite* getStartSign() const { return startSign; }
    platform::Layer* getUpgradeIconLayer() const { return upgradeIconLayer; }

    // Waves (TivTMXTiledMap_Waves.cpp).
    Enemy* enemyFactory(EnemyType type);
    void addEnemy();
    void updateEnemy();
    int getTotalWaves() const { return totalWaves; }
    int getCurrentWave() const { return currentWave; }
    int getStartCounter() const { return startCounter; }
    int getSpawnInterval() const { return spawnInterval; }
    int getWaveGap() const { return waveGap; }
    int getWaveGapCounter() const { return waveGapCounter; }
    bool isFinalWave() const { return finalWave; }
    bool areAllWavesSpawned() const { return allWavesSpawned; }
    // Game speed: 60/180 frames between spawns/waves at normal speed, 30/90 at double.
    void changeToSpeed1x();
    void changeToSpeed2x();

    // The per-frame step and the clean-up passes (TivTMXTiledMap_Step.cpp).
    void update(float dt) override;
    void updateGorvo();
    void updateDiedBullet();
    void updateDiedEnemy();
    void updateDiedObstacle();
    void addBullet(BulletBase* bullet);
    void addDiedEnemyToCache(Enemy* enemy);
    const platform::Vector<Enemy>& getEnemyArray() const { return enemyArray; }
    const platform::Vector<BulletBase>& getBulletArray() const { return bulletArray; }
    int getSugarHP() const { return sugarHP; }
    // The heal prop's way in; the crop shows the new value.
    void setSugarHP(int hp);
    void pauseMap();
    void resumeMap();
    bool isPause() const { return isPaused; }
    void setFreezing(bool on) { freezing = on; }
    // The splash of the four splash kinds around `center` (toObstacles: hit obstacles, not enemies).
    void searchTargetAndAttack(platform::Vec2 center, int radius, float power, TurretType turretType, bool toObstacles,
                               BulletBase* bullet);
    // Focus fire: a target the player picked; cleared when it leaves the battle.
    Enemy* getFocusEnemy() const { return focusEnemy; }
    Obstacle* getFocusObstacle() const { return focusObstacle; }
    void setFocusEnemy(Enemy* enemy);
    void setFocusObstacle(Obstacle* obstacle);
    void clearFocusEnemy();
    void clearFocusObstacle();

    // Coins, the outcome and the bonuses (TivTMXTiledMap_Outcome.cpp).
    void addCoinNums(int coins, const char* reason = "reward");
    void reduceCoinNums(int coins, const char* reason = "spent");
    void addCoinNumByEnemyType(Enemy* enemy);
    void updateCheckGamePassed();
    // Medal for the crop's health at the end: 3 gold, 2 silver, 1 copper, 0 none.
    static int medalForCropHealth(int hp);
    bool isBattleOver() const { return battleOver; }
    // The last enemy of a wave may leave a collection item; recorded here, shown by the item issue.
    void randCollectItem();
    void showHarvest();
    bool isHarvestShown() const { return harvestShown; }

    // For the trace and tests: enemies made since the map was created.
    int getSpawnedCount() const { return spawnedCount; }

    // Turrets on the map, focus taps, and what destroyed obstacles release
    // (TivTMXTiledMap_Turrets.cpp, TivTMXTiledMap_Focus.cpp).
    const platform::Vector<TurretBase>& getTurretArray() const { return turretArray; }
    // Puts a new turret of `type` (a value above 17: a random kind of the level's list) at the centre
    // of the tile of `p` and launches it; the tile becomes TILE_TURRET. Until the battle screen
    // builds turrets, tests and the benchmark place them through this; null outside the grid or on
    // a tile that is not free.
    TurretBase* placeTurret(platform::Vec2 p, int type, TurretLevel level = TURRET_LV1);
    // The free placement of a turret released by an obstacle or present from the start.
    void initTurretAfterMapIsReady(platform::Vec2 p, int type);
    // Raises the turret standing on the tile of `p` one level and takes its price; false (nothing
    // changes) when no turret stands there, it is at level 3, the coins are short or the tile is
    // not on the map.
    bool upgradeTurretAt(platform::Vec2 p);
    // The first turret within 30 points of `p` on both axes.
    TurretBase* getTouchedTurret(platform::Vec2 p) const;
    bool isUpgradeVisible() const { return upgradeShown; }
    void setUpgradeVisible(bool shown) { upgradeShown = shown; }
    bool isDoubleSpeed() const { return doubleSpeed; }
    // The beam turrets' loop sounds play while one of their kind burns something.
    void updateTurretLoopSounds();
    // A destroyed obstacle's prop box; recorded for the battle screen.
    void createProps(int kind, platform::Vec2 at);
    int getDroppedPropCount() const { return droppedProps; }
    int getLastDroppedProp() const { return lastDroppedProp; }
    void handleTouchForRoad(platform::Vec2 p);
    void handleTouchForObstacle(platform::Vec2 p);
    Enemy* getConvergeEnemy(platform::Vec2 p) const;
    Obstacle* getConvergOBSTACLE(platform::Vec2 p) const;
    bool isFocusEnemy() const { return focusEnemy != nullptr; }
    bool isFocusObstacle() const { return focusObstacle != nullptr; }

private:
    bool initMap();
    void initBatchNodes();
    bool initObject();
    bool initEnemyWaveFromTextFile();
    void initWaveWeight();
    void setGorvo();
    bool setStartSign();
    void createArrow();
    void finishArrowCycle();
    bool isStartHeldByTutorial() const;
    void chooseBonusCarriers();
    void loseBattle();
    void focusFirePauseGame();
    void secondWavePauseGame();
    void createPropHelpPauseGame();
    void showTileIndicatorNo(platform::Vec2 p);

    static TivTMXTiledMap* s_instance;

    BattleScreenHooks* gameLayer = nullptr;  // not owned: the screen owns the map
    platform::TMXObjectGroup* objectGroup = nullptr;
    int tileState[kGridColumns][kGridRows] = {};

    platform::Vec2 startPoint;
    int startDirection = 0;
    platform::Vec2 endPoint;
    platform::Rect gorvoRect;
    Gorvo* gorvo = nullptr;
    platform::Sprite* hpIcon = nullptr;
    platform::Label* hpLabel = nullptr;
    std::vector<TivPoint> wayPoints;
    platform::Vector<Obstacle> obstacleArray;
    std::vector<platform::Vec2> presentTurretPoints;
    int presentTurretTypes[kMaxPresentTurrets] = {};
    platform::Sprite* startSign = nullptr;
    platform::Sprite* arrow1 = nullptr;
    platform::Sprite* arrow2 = nullptr;
    platform::Sprite* arrow3 = nullptr;
    platform::Sprite* startEffect = nullptr;
    platform::Layer* upgradeIconLayer = nullptr;
    platform::Sprite* collectItemSprite = nullptr;
    platform::SpriteBatchNode* obstacleBatch = nullptr;
    platform::Sprite* buildEffect = nullptr;

    std::map<int, std::vector<int>> enemyWaves;
    int totalWaves = 0;
    std::map<int, int> waveWeight;
    int currentWave = 1;
    int spawnIndex = 0;
    bool isSpawning = true;
    bool isBetweenWaves = false;
    bool allWavesSpawned = false;
    int spawnCounter = 0;
    int waveGapCounter = 0;
    int spawnInterval = 60;
    int waveGap = 180;
    bool finalWave = false;
    int startCounter = 1;
    platform::RefPtr<platform::Animation> spawnAnimation;

    platform::Vector<Enemy> enemyArray;
    platform::Vector<BulletBase> bulletArray;
    int sugarHP = kFullCropHealth;
    bool isPaused = false;
    bool freezing = false;
    bool battleOver = false;
    bool harvestShown = false;
    Enemy* focusEnemy = nullptr;        // held by enemyArray while it is the focus
    Obstacle* focusObstacle = nullptr;  // held by obstacleArray
    int spawnedCount = 0;
    bool firstWaveTraced = false;
    unsigned long long startRandomState = 0;
    int coinsBefore = 0;
    bool ready = false;  // every creation step succeeded

    platform::Vector<TurretBase> turretArray;
    bool upgradeShown = false;
    bool doubleSpeed = false;  // the map starts at normal speed; a second switch to the same speed does nothing
    int droppedProps = 0;
    int lastDroppedProp = 0;
};
