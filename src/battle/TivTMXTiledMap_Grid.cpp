// The battle map's grid: pixel and tile conversions, the tile-state table with its passes, and
// the taps that the grid answers itself.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleOverlays.h"
#include "battle/units/Gorvo.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Random.h"
#include "platform/sprites/Sprite.h"

#include <cmath>
#include <vector>

using platform::Vec2;

namespace {
constexpr int kIndicatorZOrder = 600;
}

// Gives the column and row counted from the lower left. With 80-unit tiles, (250, 170) gives (3,
// 2). Truncation goes toward zero, so a position slightly below zero also lands on index 0;
// callers that care test the sign themselves.
Vec2 TivTMXTiledMap::postionToTileGL(Vec2 p) const
{
    const platform::Size tile = getTileSize();
    return Vec2(std::trunc(p.x / tile.width), std::trunc(p.y / tile.height));
}

Vec2 TivTMXTiledMap::postionToTileLeftBottomGL(Vec2 p) const
{
    const platform::Size tile = getTileSize();
    const Vec2 gl = postionToTileGL(p);
    return Vec2(gl.x * tile.width, gl.y * tile.height);
}

// The lower left corner plus half a tile: (250, 170) with 80-unit tiles gives (240, 160) and then
// (280, 200).
Vec2 TivTMXTiledMap::postionToTileCenterGL(Vec2 p) const
{
    const platform::Size tile = getTileSize();
    return postionToTileLeftBottomGL(p) + Vec2(tile.width / 2, tile.height / 2);
}

// Unlike postionToTileGL, rows count from the top here. On a map of 8 rows with 80-unit tiles,
// (250, 170) gives (3, 5), since 8 - 1 - 2 is 5.
Vec2 TivTMXTiledMap::positionToTileCoord(Vec2 p) const
{
    const platform::Size tile = getTileSize();
    const float rows = getMapSize().height;
    return Vec2(std::trunc(p.x / tile.width), std::trunc(rows - 1 - std::trunc(p.y / tile.height)));
}

// Goes back from a top-down coordinate to the tile's centre: (3, 5) on the same 8-row map gives
// (280, 200).
Vec2 TivTMXTiledMap::tileCoordToTileCenterPosition(Vec2 t) const
{
    const platform::Size tile = getTileSize();
    const float rows = getMapSize().height;
    return Vec2(t.x * tile.width + tile.width / 2, (rows - 1 - t.y) * tile.height + tile.height / 2);
}

int TivTMXTiledMap::getTileState(int column, int row) const
{
    if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return TILE_BLOCKED;
    return tileState[column][row];
}

int TivTMXTiledMap::tileStateByPos(Vec2 p) const
{
    const Vec2 gl = postionToTileGL(p);
    // Positions come from taps and placed objects inside the map; anything else answers "blocked".
    return getTileState(static_cast<int>(gl.x), static_cast<int>(gl.y));
}

// Both ends can be drawn. For 0 and 3, r = 0.5 gives 2 and r = 0.99 gives 3.96, cut to 3. Callers
// must keep a at or below b, which is why attemptPutTurret tests for an empty list before drawing.
int TivTMXTiledMap::getRand(int a, int b)
{
    // In double: as a float the generator's largest values round up to 1.0, which would answer b + 1.
    const double r = static_cast<double>(platform::nextRandom()) / 2147483648.0;
    return static_cast<int>(r * static_cast<double>(b - a + 1) + static_cast<double>(a));
}

// Fills the whole table and then lets the passes overwrite it, so their order sets the priority:
// obstacles win over road, and the bottom-row pass wins over both. A new run also wipes
// TILE_TURRET marks, so it belongs before turrets are placed.
void TivTMXTiledMap::initTileState()
{
    const int columns = GameGlobal::sharedGlobal().getTileColumns();
    const int rows = GameGlobal::sharedGlobal().getTileRows();
    for (int c = 0; c < kGridColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) {
            // Cells past the current columns or rows count as border, so the unused part of the
            // fixed-size table stays closed.
            const bool border = c == 0 || c == kBorderColumn || r == 0 || r == rows - 1 || c >= columns || r >= rows;
            tileState[c][r] = border ? TILE_BLOCKED : TILE_TOUCHABLE;
        }
    }
    initTileStateForRoad();
    initTileStateForObstacle();
    initTileStateForDec();
}

// Joins the start, the way points and the end into one chain and marks the tiles along it. Without
// way points it is a single run from start to end.
void TivTMXTiledMap::initTileStateForRoad()
{
    std::vector<Vec2> corners;
    corners.push_back(postionToTileGL(startPoint));
    for (const TivPoint& point : wayPoints) corners.push_back(postionToTileGL(point.position));
    corners.push_back(postionToTileGL(endPoint));
    auto mark = [this](int c, int r) {
        if (c >= 0 && c < kGridColumns && r >= 0 && r < kGridRows) tileState[c][r] = TILE_ROAD;
    };
    for (const Vec2& corner : corners) mark(static_cast<int>(corner.x), static_cast<int>(corner.y));
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const int ax = static_cast<int>(corners[i].x), ay = static_cast<int>(corners[i].y);
        const int bx = static_cast<int>(corners[i + 1].x), by = static_cast<int>(corners[i + 1].y);
        if (std::trunc(std::fabs(corners[i + 1].x - corners[i].x)) < 1) {
            const int from = std::min(ay, by), to = std::max(ay, by);
            // Both ends are left out because the corners are already marked: from (2, 5) to (2, 1)
            // this adds rows 2, 3 and 4. Neighbouring corners add nothing.
            for (int r = from + 1; r < to; ++r) mark(ax, r);
        } else {
            // A diagonal pair runs along the row of its first corner; maps use straight segments only.
            const int from = std::min(ax, bx), to = std::max(ax, bx);
            for (int c = from + 1; c < to; ++c) mark(c, ay);
        }
    }
}

// The obstacle's position names its lower left tile, and its size extends right and up: at (4, 3)
// with width 2 and height 1 it takes (4, 3) and (5, 3). Cells outside the table are skipped.
void TivTMXTiledMap::initTileStateForObstacle()
{
    for (Obstacle* obstacle : obstacleArray) {
        const Vec2 gl = postionToTileGL(obstacle->getPosition());
        const int c0 = static_cast<int>(gl.x), r0 = static_cast<int>(gl.y);
        for (int c = c0; c < c0 + obstacle->getTileWidth(); ++c)
            for (int r = r0; r < r0 + obstacle->getTileHeight(); ++r)
                if (c >= 0 && c < kGridColumns && r >= 0 && r < kGridRows) tileState[c][r] = TILE_OBSTACLE;
    }
}

// Sets the bottom row for certain themes and levels. Theme 4 passes with an empty list and so
// closes the whole row; other combinations return and keep what the earlier passes left.
void TivTMXTiledMap::initTileStateForDec()
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    const int theme = global.getCurrentTheme();
    const int level = global.getCurrentLevel();
    std::vector<int> open;
    if (theme == 1 && (level == 8 || level == 9 || level == 10))
        open = {4, 9};
    else if (theme == 2 && (level == 1 || level == 2 || level == 3 || level == 6 || level == 7))
        open = {0, 6, 7, 13};
    else if (theme == 3 && (level == 4 || level == 5 || level == 6))
        open = {6, 7};
    else if (theme != 4)
        return;
    // The row is closed first and the listed columns are reopened, which can also open border
    // columns such as 0.
    for (int c = 0; c < kGridColumns; ++c) tileState[c][0] = TILE_BLOCKED;
    for (int c : open) tileState[c][0] = TILE_TOUCHABLE;
}

// Sends a tap to the first taker in a fixed order: open overlay, early wave call, gorvoRect, then
// the tile's state. Overlays come before the battleOver test, so one still open at the end can
// still answer.
void TivTMXTiledMap::handleTouch(Vec2 p)
{
    // An open overlay takes every tap: it builds, upgrades or sells, or it closes.
    if (selectorShown) {
        // A tap on an icon may still build nothing, and then attemptPutTurret leaves the selector
        // open.
        if (isInTurretList(p))
            attemptPutTurret(p);
        else
            hideTurretList();
        return;
    }
    if (upgradeShown) {
        if (turretUpgrade && turretUpgrade->isUnderBtnU(p)) {
            upgradeTurret();
        } else if (turretUpgrade && turretUpgrade->isUnderBtnR(p)) {
            sellTurret();
            hideTurretUpgradeForRepeal();
        } else {
            hideTurretUpgrade();
        }
        return;
    }
    if (battleOver) return;  // the dialogs answer now; the map stays as the battle left it
    if (isUnderEarlyCall(p)) {
        callNextWaveEarly();
        return;
    }
    // This area takes the tap even when nothing reacts, so the tile beneath it is not reached.
    if (gorvoRect.containsPoint(p)) {
        if (sugarHP == kFullCropHealth && gorvo) gorvo->showTouched();
        return;
    }
    // A tap outside the map (a letterbox bar) lands on no tile.
    const platform::Size size = getContentSize();
    // The lower bounds matter because truncation would turn a slightly negative position into
    // column or row 0.
    if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height) return;
    switch (tileStateByPos(p)) {
    case TILE_BLOCKED: showTileIndicatorNo(p); break;
    case TILE_ROAD: handleTouchForRoad(p); break;
    case TILE_OBSTACLE: handleTouchForObstacle(p); break;
    case TILE_TOUCHABLE: handleTouchForTouchableTile(p); break;
    case TILE_TURRET: handleTouchForTurret(p); break;
    default: break;
    }
}

// Flashes a picture at the tap itself, not at the tile's centre: three rounds of 0.2 seconds, then
// it is removed. The sound plays even if the picture is missing.
void TivTMXTiledMap::showTileIndicatorNo(Vec2 p)
{
    if (platform::Sprite* no = platform::Sprite::createWithSpriteFrameName("tileIndicatorNo.png")) {
        no->setOpacity(0);
        no->setPosition(p);
        addChild(no, kIndicatorZOrder);
        no->runAction(platform::Sequence::create(
            platform::Repeat::create(
                platform::Sequence::create(platform::FadeIn::create(0.1f), platform::FadeOut::create(0.1f)), 3),
            platform::RemoveSelf::create()));
    }
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/selectfault.mp3");
}

// Puts one glow on each free tile, read from the table, so initTileState must have run before.
// After 5 seconds they flash three times for 0.4 seconds each and are gone at about 6.2 seconds.
void TivTMXTiledMap::initTouchableTileAnimation()
{
    for (int c = 0; c < kGridColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) {
            if (tileState[c][r] != TILE_TOUCHABLE) continue;
            platform::Sprite* glow = platform::Sprite::createWithSpriteFrameName("tileIndicator.png");
            // The tiles share one picture, so if it is missing for one there is no point in trying
            // the rest.
            if (!glow) return;
            glow->setOpacity(0);
            // The table counts rows from the bottom but the conversion expects them from the top,
            // hence 7 - r: row 2 becomes 5, which an 8-row map turns back into the third row from
            // the bottom.
            glow->setPosition(tileCoordToTileCenterPosition(Vec2(static_cast<float>(c), static_cast<float>(7 - r))));
            addChild(glow, kIndicatorZOrder);
            glow->runAction(platform::Sequence::create(
                platform::DelayTime::create(5.0f),
                platform::Repeat::create(
                    platform::Sequence::create(platform::FadeIn::create(0.2f), platform::FadeOut::create(0.2f)), 3),
                platform::RemoveSelf::create()));
        }
    }
}
