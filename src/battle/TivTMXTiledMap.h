// The battle map: the level's TMX tile map extended with the whole state of one battle (tiles,
// road, waves, enemies, bullets, obstacles, crop, coins) and its per-frame step. Exactly one runs
// at a time, reached through sharedMap(). Its code is split by concern over the
// TivTMXTiledMap_*.cpp files.
#pragma once

#include "battle/BulletGrid.h"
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
class SpriteFrame;
class TMXObjectGroup;
}  // namespace platform

class BattleScreenHooks;
class BulletBase;
class TurretSelectorView;
class TurretUpgradeView;
class WaveLookaheadView;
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
    // The battle runs once the start sign's arrow has cycled this far.
    static constexpr int kBattleStartCount = 7;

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
    // Stores the screen and has it make the turret selector and the upgrade panel.
    void initGameLayer(BattleScreenHooks* screen);
    // Places the turrets that stand on the map from the start.
    void onEnter() override;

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
    // The smoke of a build or sale and the upgrade's arrow and stars, shown only while they play.
    platform::Sprite* getBuildEffect() const { return buildEffect; }

    // Waves (TivTMXTiledMap_Waves.cpp).
    Enemy* enemyFactory(EnemyType type);
    void addEnemy();
    void updateEnemy();
    int getTotalWaves() const { return totalWaves; }
    int getCurrentWave() const { return currentWave; }
    // The coins in hand, for the screen around the map.
    int getCoins() const { return _currentCoinNum; }
    int getStartCounter() const { return startCounter; }
    int getSpawnInterval() const { return spawnInterval; }
    int getWaveGap() const { return waveGap; }
    int getWaveGapCounter() const { return waveGapCounter; }
    bool isFinalWave() const { return finalWave; }
    bool areAllWavesSpawned() const { return allWavesSpawned; }
    // The wave of this number as the wave file lists it (empty for none).
    const std::vector<int>& getWaveEnemies(int wave) const;

    // The calm before a wave (TivTMXTiledMap_Lookahead.cpp). The wave the preview shows: the first
    // one until it spawns, the next one once the current has fully spawned, 0 for none.
    int getPreviewWave() const;
    // The next wave may be called now: the current one has fully spawned, another follows, the
    // battle runs (not held, not over) and no first-time tutorial is on.
    bool canCallNextWave() const;
    // What calling it now pays (kEarlyCallCoinsPerSecond per second of calm left at normal speed).
    int getEarlyCallReward() const;
    // Begins the next wave now and pays for the calm it skips; false, changing nothing, when it
    // cannot be called.
    bool callNextWaveEarly();
    // Whether a tap at `p` presses the start sign's early call while it is offered.
    bool isUnderEarlyCall(platform::Vec2 p) const;
    WaveLookaheadView* getWaveLookahead() const { return waveLookahead; }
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
    // The bullets of the array by tiles, for the units' hit tests.
    BulletGrid& getBulletGrid() { return bulletGrid; }
    int getSugarHP() const { return sugarHP; }
    // Sets the crop's health (tests and the heal prop); the crop shows the new value.
    void setSugarHP(int hp);
    void pauseMap();
    void resumeMap();
    bool isPause() const { return isPaused; }
    // No obstacle is left standing: each is gone or falling.
    bool areObstaclesCleared() const;
    // Holds spawning and the calm between waves, as the freeze prop does (tests hold waves with it).
    void setFreezing(bool on) { freezing = on; }
    bool isFrozen() const { return freezing; }
    // The splash of the four splash kinds around `center` (toObstacles: hit obstacles, not enemies).
    void searchTargetAndAttack(platform::Vec2 center, int radius, float power, TurretType turretType, bool toObstacles,
                               BulletBase* bullet);
    // Focus fire: a target the player picked; cleared when it leaves the battle.
    Enemy* getFocusEnemy() const { return focusEnemy; }
    // The top of the part of the map the screen leaves in view (under its top bar), in the map's
    // space; the focus marker never stands above it.
    void setFocusMarkerCeiling(float ceiling) { focusMarkerCeiling = ceiling; }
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
    // Whether `area` shares no inside with any of `keepOut` (the overlays and the screen's bars).
    static bool isClearOf(const std::vector<platform::Rect>& keepOut, const platform::Rect& area);
    // Medal for the crop's health at the end: 3 gold, 2 silver, 1 copper, 0 none.
    static int medalForCropHealth(int hp);
    bool isBattleOver() const { return battleOver; }

    // For the trace and tests: enemies made since the map was created.
    int getSpawnedCount() const { return spawnedCount; }

    // Turrets on the map, focus taps, and what destroyed obstacles release
    // (TivTMXTiledMap_Turrets.cpp, TivTMXTiledMap_Focus.cpp).
    const platform::Vector<TurretBase>& getTurretArray() const { return turretArray; }
    bool isDoubleSpeed() const { return doubleSpeed; }
    // The beam turrets' loop sounds play while one of their kind burns something and the map is
    // not held.
    void updateTurretLoopSounds();
    void silenceBeamLoops();
    // A destroyed obstacle's prop box: the battle screen puts it on the map.
    void createProps(int kind, platform::Vec2 at);
    int getDroppedPropCount() const { return droppedProps; }
    int getLastDroppedProp() const { return lastDroppedProp; }

    // Building, upgrading, selling and the coin display (TivTMXTiledMap_Build.cpp,
    // TivTMXTiledMap_Upgrade.cpp).
    void initTurretSelector();
    void initTurretUpgrade();
    void handleTouchForTouchableTile(platform::Vec2 p);
    void handleTouchForTurret(platform::Vec2 p);
    void showTurretSelector(platform::Vec2 p);
    void hideTurretList();
    bool isInTurretList(platform::Vec2 p) const;
    // Builds the turret of the selector's icon under `p` on the marked tile, for its price.
    void attemptPutTurret(platform::Vec2 p);
    // Free placement at `p` (a turret present from the start or released by an obstacle): a type
    // outside 0..17 draws a kind of the level's list. Null, placing nothing, when no valid kind is
    // drawn, `p` is off the grid or a turret already stands on its tile.
    TurretBase* attemptPutTurret(platform::Vec2 p, int type);
    // Free placement on the centre of the tile of `p`, under a puff of cloud.
    TurretBase* initTurretAfterMapIsReady(platform::Vec2 p, int type);
    // The first turret within 30 points of `p` on both axes.
    TurretBase* getTouchedTurret(platform::Vec2 p) const;
    void showTurretUpgrade(platform::Vec2 p, TurretBase* turret);
    void hideTurretUpgrade();
    void hideTurretUpgradeForRepeal();
    // Raises the marked turret one level when it is below level 3 and the coins suffice; the panel
    // then closes. Otherwise nothing changes and the panel stays open.
    void upgradeTurret();
    // Sells the marked turret for the panel's refund and frees its tile.
    void sellTurret();
    // The level of the most recently built turret, 4 when there is none.
    int getTurretLevel() const;
    // The floating "+N" coins at `position`.
    void showAddCoinAnimation(platform::Vec2 position, int n);
    bool isSelectorShown() const { return selectorShown; }
    bool isUpgradeVisible() const { return upgradeShown; }
    void setUpgradeVisible(bool shown) { upgradeShown = shown; }
    TurretSelectorView* getTurretSelector() const { return turretSelector; }
    TurretUpgradeView* getTurretUpgrade() const { return turretUpgrade; }
    platform::Sprite* getSelectionMarker() const { return selectionMarker; }

    // Props (TivTMXTiledMap_Props.cpp). Each answers false, doing nothing, once the battle is over,
    // so that the screen takes no prop for it.
    bool propFreezeEnemy();
    void removeFreezeEnemy();
    bool createPropTornado(float x, float y);
    void updateDiedTornado();
    bool createPropBomb(float x, float y);
    void updateDiedBomb();
    bool improveAttackSpeed();
    void improveAttackSpeedState();
    void restoreAttackSpeed();
    void restoreAttackSpeedState();
    bool addGorvoHP();
    void shakeScreen(float d);
    const platform::Vector<platform::Sprite>& getTornadoArray() const { return tornadoArray; }
    const platform::Vector<Enemy>& getTornadoCaughtArray() const { return tornadoCaughtArray; }
    const platform::Vector<platform::Sprite>& getAttackSpeedRings() const { return attackSpeedRings; }
    bool isBombPending() const { return bombPending; }

    // Collection items and the harvest (TivTMXTiledMap_Items.cpp).
    void randCollectItem();
    void showCollectItem(int kind);
    void showHarvest();
    bool isHarvestShown() const { return harvestShown; }
    platform::Sprite* getCollectItemSprite() const { return collectItemSprite; }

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
    void beginNextWave();
    void initWaveLookahead();
    // Shows, moves or hides the preview and the early call for the battle's state now.
    void refreshWaveLookahead();
    // What the strip and the badge stand clear of: the road, the crop, the obstacles, the sign and
    // what the screen draws over the map.
    std::vector<platform::Rect> lookaheadKeepOut() const;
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
    void placeSelector(platform::Vec2 p);
    void placeUpgradeButtons(platform::Vec2 centre);
    void playBuildEffect(platform::Vec2 at, int animation);
    void parkUpgradePanel();
    void createFreeze(float x, float y, int tag);
    void createEnemyTornadoSprite(Enemy* enemy, platform::Sprite* tornado);
    void restoreAttackSpeedRings();
    void resetCollectItem(int kind);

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
    WaveLookaheadView* waveLookahead = nullptr;  // a child of the map
    int previewShown = 0;                        // the wave the strip shows, 0 while hidden
    int earlyCallShown = -1;                     // the coins the badge says, -1 while hidden
    platform::Vec2 earlyCallCentre;              // where the badge stands while it shows

    platform::Vector<Enemy> enemyArray;
    platform::Vector<BulletBase> bulletArray;
    BulletGrid bulletGrid;  // the same bullets
    int sugarHP = kFullCropHealth;
    bool isPaused = false;
    bool freezing = false;
    bool battleOver = false;
    bool harvestShown = false;
    Enemy* focusEnemy = nullptr;        // held by enemyArray while it is the focus
    Obstacle* focusObstacle = nullptr;  // held by obstacleArray
    float focusMarkerCeiling = 1e9f;
    int spawnedCount = 0;
    bool firstWaveTraced = false;
    unsigned long long startRandomState = 0;
    int coinsBefore = 0;
    bool ready = false;  // every creation step succeeded

    platform::Vector<TurretBase> turretArray;
    TurretSelectorView* turretSelector = nullptr;  // children of the map
    TurretUpgradeView* turretUpgrade = nullptr;
    platform::Sprite* selectionMarker = nullptr;
    platform::RefPtr<platform::SpriteFrame> buildEffectFrame;
    bool selectorShown = false;
    bool presentTurretsPlaced = false;
    bool ballLooping = false;  // the loop sounds as the last step left them
    bool gourdLooping = false;
    bool upgradeShown = false;
    bool doubleSpeed = false;  // the map starts at normal speed; a second switch to the same speed does nothing
    int droppedProps = 0;
    int lastDroppedProp = 0;

    platform::Vector<platform::Sprite> tornadoArray;
    platform::Vector<Enemy> tornadoCaughtArray;
    platform::Vector<platform::Sprite> attackSpeedRings;
    bool bombPending = false;
    platform::Vec2 bombCentre;
    platform::Sprite* harvestSprite = nullptr;
};
