// The level's waves: its wave file, how enemies are made (fresh or from the spare pool) and the
// frame-counted timing of spawns and of the calm between waves.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleScreenHooks.h"
#include "battle/BattleTrace.h"
#include "battle/LevelRules.h"
#include "battle/WaveFile.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Animate.h"
#include "platform/actions/Hide.h"
#include "platform/actions/Sequence.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"

#include <cstdio>

namespace {
// A large enemy waits this many frames longer before it spawns.
constexpr int kLargeEnemyDelay = 60;
// Frames, not seconds. It takes effect when the final wave begins, so it sets the wait after that
// wave's last enemy is gone, not the calm before it.
constexpr int kFinalWaveGap = 10;
}  // namespace

// Parses into a local list first, so a missing or refused file returns false with enemyWaves and
// totalWaves as they were.
bool TivTMXTiledMap::initEnemyWaveFromTextFile()
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    char name[64];
    std::snprintf(name, sizeof name, "data/subject%d/map%d.txt", global.getCurrentTheme(), global.getCurrentLevel());
    const std::string file = GameGlobal::crossPlatformString(name);
    const std::optional<std::string> text = platform::FileUtils::getInstance().getStringFromFile(file);
    if (!text) {
        platform::logWarning(file + ": the wave file is missing or unreadable; this level will not start");
        return false;
    }
    WaveList list;
    std::string error;
    if (!parseWaveFile(*text, list, error)) {
        platform::logWarning(levelrules::refusal(file, error));
        return false;
    }
    enemyWaves = std::move(list.waves);
    totalWaves = static_cast<int>(enemyWaves.size());
    return true;
}

// Needs totalWaves, so the wave file has to be read first. enemyFactory looks up currentWave - 1:
// wave 1 gets weight 0, wave 3 gets weight 2.
void TivTMXTiledMap::initWaveWeight()
{
    waveWeight.clear();
    for (int w = 0; w <= totalWaves; ++w) waveWeight[w] = w;
}

// A spare is taken from the front of the pool still marked STATUS_POOLED, which is how addEnemy
// tells it from a fresh one. Type and health are set anew for both. currentWave has to be at least
// 1 here.
Enemy* TivTMXTiledMap::enemyFactory(EnemyType type)
{
    Enemy* enemy = nullptr;
    if (!Enemy::enemyCacheArray.empty()) {
        enemy = Enemy::enemyCacheArray.front();
        enemy->retain();
        enemy->autorelease();  // the caller adds it to the live list before the pool lets go
        Enemy::enemyCacheArray.erase(0);
    } else {
        enemy = Enemy::create();
    }
    enemy->setEnemyType(type);
    const int base = baseEnemyKind(type);
    const GameGlobal& global = GameGlobal::sharedGlobal();
    enemy->setHP(global.getBasedHPbyEnemyID(base) * global.getEnhanceRatebyEnemyID(base, waveWeight[currentWave - 1]));
    return enemy;
}

void TivTMXTiledMap::addEnemy()
{
    // The step past the last wave spawns nothing. With both flags cleared, updateEnemy has no
    // branch left to run, so this happens once.
    if (currentWave > totalWaves) {
        isSpawning = false;
        isBetweenWaves = false;
        allWavesSpawned = true;
        return;
    }
    const std::vector<int>& wave = enemyWaves[currentWave];
    if (spawnIndex >= static_cast<int>(wave.size())) return;
    if (spawnAnimation && startEffect) {
        startEffect->stopAllActions();
        startEffect->setVisible(true);
        // The swirl shows only while an enemy comes out, not its last picture ever after.
        startEffect->runAction(
            platform::Sequence::create(platform::Animate::create(spawnAnimation.get()), platform::Hide::create()));
    }
    Enemy* enemy = enemyFactory(wave[static_cast<std::size_t>(spawnIndex)]);
    ++spawnIndex;
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/addenemy.mp3");
    enemy->setPosition(startPoint);
    // A pooled enemy was only hidden and moved off the map, not taken from its parent, so only a
    // fresh one is added as a child.
    if (enemy->getStatus() == STATUS_POOLED) {
        enemy->setState(STATUS_LIVE);
        enemy->setVisible(true);
    } else {
        addChild(enemy, kEnemyZOrder);
    }
    enemyArray.pushBack(enemy);
    enemy->setFaceTo(startDirection);
    enemy->initWayPoints(wayPoints);
    const bool waveDone = spawnIndex >= static_cast<int>(wave.size());
    if (currentWave < totalWaves && waveDone) enemy->setLast(true);
    enemy->setSpawnNumber(++spawnedCount);
    enemy->launchEnemy();
    battletrace::enemySpawned(*enemy, currentWave);
    // The index goes back to 0 here because beginNextWave does not reset it.
    if (waveDone) {
        isSpawning = false;
        isBetweenWaves = true;
        spawnIndex = 0;
    }
}

// Counts calls rather than time, so a pause or a freeze holds both the spawn and the gap counter
// where they stand.
void TivTMXTiledMap::updateEnemy()
{
    if (isPaused || freezing) return;
    if (isBetweenWaves) {
        // The calm is counted only while the road is empty: with a gap of 180, the next wave
        // begins on the 180th such frame.
        if (!enemyArray.empty()) return;
        ++waveGapCounter;
        if (waveGapCounter < waveGap) return;
        beginNextWave();
    } else if (isSpawning) {
        ++spawnCounter;
        // Checked before the lookup below, since indexing the map with a wave it lacks would
        // insert an empty one.
        if (currentWave > totalWaves) {
            if (spawnCounter >= spawnInterval) {
                spawnCounter = 0;
                addEnemy();
            }
            return;
        }
        const std::vector<int>& wave = enemyWaves[currentWave];
        const int next = spawnIndex < static_cast<int>(wave.size()) ? wave[static_cast<std::size_t>(spawnIndex)] : 0;
        // At normal speed a small enemy is due after 60 frames and a large one after 120; at
        // double speed after 30 and 90.
        const int due = isLargeEnemyType(next) ? spawnInterval + kLargeEnemyDelay : spawnInterval;
        if (spawnCounter >= due) {
            spawnCounter = 0;
            addEnemy();
        }
    }
}

// Also runs once after the final wave, taking currentWave to totalWaves + 1; spawning is switched
// on even then, so that addEnemy can mark all waves as spawned.
void TivTMXTiledMap::beginNextWave()
{
    waveGapCounter = 0;
    ++currentWave;
    if (currentWave == totalWaves) {
        korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/finalwave.mp3");
        waveGap = kFinalWaveGap;
        finalWave = true;
        if (gameLayer) gameLayer->lastWarePrompt();
    }
    if (currentWave <= totalWaves) {
        if (gameLayer) gameLayer->updateCurWave(currentWave);
        battletrace::waveBegun(currentWave, totalWaves);
    }
    isSpawning = true;
    isBetweenWaves = false;
}

// An unknown wave gives a shared empty list, so the returned reference is valid either way.
const std::vector<int>& TivTMXTiledMap::getWaveEnemies(int wave) const
{
    static const std::vector<int> kNone;
    const auto found = enemyWaves.find(wave);
    return found == enemyWaves.end() ? kNone : found->second;
}

void TivTMXTiledMap::changeToSpeed2x()
{
    if (doubleSpeed) return;  // applied twice, it would double every speed and damage again
    doubleSpeed = true;
    for (TurretBase* turret : turretArray) turret->changeToSpeed2x();
    // The running counter is kept: at 40 of 60 frames, the switch to 30 makes a small enemy due on
    // the next counted frame.
    spawnInterval = 30;
    // The final wave's short gap holds at either speed.
    if (!finalWave) waveGap = 90;
    for (Enemy* enemy : enemyArray)
        if (enemy->getStatus() == STATUS_LIVE) enemy->changeToSpeed2x();
    for (BulletBase* bullet : bulletArray) bullet->changeToSpeed2x();
}

void TivTMXTiledMap::changeToSpeed1x()
{
    if (!doubleSpeed) return;
    doubleSpeed = false;
    for (TurretBase* turret : turretArray) turret->changeToSpeed1x();
    spawnInterval = 60;
    if (!finalWave) waveGap = 180;
    for (Enemy* enemy : enemyArray)
        if (enemy->getStatus() == STATUS_LIVE) enemy->changeToSpeed1x();
    for (BulletBase* bullet : bulletArray) bullet->changeToSpeed1x();
}
