// The calm before a wave: the strip that shows what the coming wave brings, and the start sign's
// offer to call that wave now for the coins its calm would have cost in waiting.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleOverlays.h"
#include "battle/BattleScreenHooks.h"
#include "battle/BattleTrace.h"
#include "battle/WaveLookahead.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

using platform::Vec2;

namespace {
// Above the enemies and the arrows, below the selector and the upgrade panel.
constexpr int kLookaheadZOrder = 90;
}  // namespace

void TivTMXTiledMap::initWaveLookahead()
{
    if (waveLookahead || !gameLayer) return;
    waveLookahead = gameLayer->createWaveLookahead();
    if (!waveLookahead) return;
    waveLookahead->setPosition(0, 0);
    addChild(waveLookahead, kLookaheadZOrder);
}

int TivTMXTiledMap::getPreviewWave() const
{
    if (battleOver || totalWaves == 0) return 0;
    if (currentWave == 1 && spawnedCount == 0) return 1;
    if (isBetweenWaves && currentWave < totalWaves) return currentWave + 1;
    return 0;
}

bool TivTMXTiledMap::canCallNextWave() const
{
    if (!waveLookahead || !gameLayer || battleOver || isPaused || startCounter < kBattleStartCount) return false;
    if (!isBetweenWaves || currentWave >= totalWaves) return false;
    // The first-time tutorial walks the player through the first map's waves at its own pace.
    const GameGlobal& global = GameGlobal::sharedGlobal();
    const bool firstTimeTutorial =
        global.getCurrentTheme() == 1 && global.getCurrentLevel() == 1 && gameLayer->getFirstShowHelp() != 1;
    return !firstTimeTutorial;
}

int TivTMXTiledMap::getEarlyCallReward() const { return earlyCallReward(waveGap, waveGapCounter, doubleSpeed); }

bool TivTMXTiledMap::isUnderEarlyCall(Vec2 p) const
{
    if (!canCallNextWave() || !startSign) return false;
    return startSign->getBoundingBox().containsPoint(p) || waveLookahead->earlyCallArea().containsPoint(p);
}

bool TivTMXTiledMap::callNextWaveEarly()
{
    if (!canCallNextWave()) return false;
    const int coins = getEarlyCallReward();
    battletrace::waveCalledEarly(currentWave + 1, coins);
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/select.mp3");
    if (coins > 0) {
        addCoinNums(coins, "early call");
        showAddCoinAnimation(startSign ? startSign->getPosition() : startPoint, coins);
    }
    beginNextWave();
    refreshWaveLookahead();
    return true;
}

std::vector<platform::Rect> TivTMXTiledMap::lookaheadKeepOut() const
{
    std::vector<platform::Rect> keepOut = gameLayer->lookaheadKeepOutAreas();
    const platform::Size tile = getTileSize();
    for (int c = 0; c < kGridColumns; ++c)
        for (int r = 0; r < kGridRows; ++r)
            if (tileState[c][r] == TILE_ROAD)
                keepOut.emplace_back(static_cast<float>(c) * tile.width, static_cast<float>(r) * tile.height,
                                     tile.width, tile.height);
    keepOut.push_back(gorvoRect);
    // Taps aim at obstacles: neither sign may stand over one.
    for (const Obstacle* obstacle : obstacleArray) keepOut.push_back(obstacle->getRect());
    if (startSign) keepOut.push_back(startSign->getBoundingBox());
    return keepOut;
}

void TivTMXTiledMap::refreshWaveLookahead()
{
    if (!waveLookahead) return;
    const platform::Director* director = platform::Director::getInstance();
    const platform::Rect screen(director->getVisibleOrigin(), director->getVisibleSize());
    const Vec2 sign = startSign ? startSign->getPosition() : startPoint;
    const int reward = canCallNextWave() ? getEarlyCallReward() : -1;
    if (reward != earlyCallShown) {
        if (reward < 0) {
            waveLookahead->hideEarlyCall();
        } else {
            // Placed once as it comes up; while it counts down only its number changes.
            if (earlyCallShown < 0)
                earlyCallCentre =
                    findClearSpot(waveLookahead->earlyCallSize(), sign, lookaheadKeepOut(), screen).value_or(sign);
            waveLookahead->showEarlyCall(reward, earlyCallCentre);
        }
        earlyCallShown = reward;
    }
    const int wave = getPreviewWave();
    if (wave == previewShown) return;
    previewShown = wave;
    if (wave == 0) {
        waveLookahead->hidePreview();
        return;
    }
    const std::vector<WavePreviewRow> rows = previewOfWave(getWaveEnemies(wave));
    std::vector<platform::Rect> keepOut = lookaheadKeepOut();
    if (earlyCallShown >= 0) keepOut.push_back(waveLookahead->earlyCallArea());
    const std::optional<Vec2> spot = findClearSpot(waveLookahead->previewSize(rows), sign, keepOut, screen);
    if (spot)
        waveLookahead->showPreview(wave, rows, *spot);
    else
        waveLookahead->hidePreview();  // no room off the road: better no strip than a hidden enemy
}
