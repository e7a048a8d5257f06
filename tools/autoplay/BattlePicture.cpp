// Reading the battle's public state into a picture.
#include "BattlePicture.h"

#include "BattleSession.h"

#include "battle/TileState.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/TurretPrices.h"
#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/ui/Menu.h"
#include "screens/battle/LayerGamePlay.h"

using platform::Vec2;

namespace autoplay {

// Searches the offers in order and returns null for a kind the level does not offer. The pointer
// leads into `offers`, so it is good only until that vector changes or the picture goes.
const TurretOffer* BattlePicture::offerOf(int kind) const
{
    for (const TurretOffer& offer : offers)
        if (offer.kind == kind) return &offer;
    return nullptr;
}

bool BattlePicture::isFreeInField(int column, int row) const
{
    // The bounds come first, so that `tiles` is not indexed outside its 14 by 8 cells.
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows || tiles[column][row] != TILE_TOUCHABLE)
        return false;
    // The centres of rows 0 and 7 lie at 32 and 480, outside 72 to 440, while rows 1 to 6 run from
    // 96 to 416 and pass.
    const float y = tileCentre(column, row).y;
    return y >= kFieldBottom && y <= kFieldTop;
}

// Tiles are 64 points wide and high: column 2, row 1 has its centre at (160, 96).
platform::Vec2 BattlePicture::tileCentre(int column, int row) { return {column * 64.0f + 32, row * 64.0f + 32}; }

// Builds a fresh picture on each call and keeps nothing between calls. The offers' damageScale and
// tried stay at their defaults, since nothing here measures them.
BattlePicture lookAt(BattleSession& session)
{
    BattlePicture picture;
    TivTMXTiledMap* map = session.map();
    LayerGamePlay* screen = session.screen();
    // Without a battle on stage the picture keeps its defaults: no road, no offers, no coins.
    if (!map || !screen) return picture;
    for (int c = 0; c < BattlePicture::kColumns; ++c)
        for (int r = 0; r < BattlePicture::kRows; ++r) picture.tiles[c][r] = map->getTileState(c, r);
    picture.road.push_back(map->getStartPoint());
    for (const TivPoint& point : map->getWayPoints()) picture.road.push_back(point.position);
    picture.road.push_back(map->getEndPoint());

    const GameGlobal& global = GameGlobal::sharedGlobal();
    for (TurretType kind : GameGlobal::sharedGlobal().getCurrentTurretList()) {
        TurretOffer offer;
        offer.kind = kind;
        for (int level = 0; level < 3; ++level) {
            // Entry 0 is the price of building; the others are asked for by the level being
            // upgraded from, so price[2] is turretUpgradePrice for level 1.
            offer.price[level] = level == 0 ? global.getTurretCoinNums(kind, 0)
                                            : turretUpgradePrice(kind, static_cast<TurretLevel>(level - 1));
            offer.reach[level] = static_cast<float>(global.getTurretAttackRange(kind, level));
            const float delay = global.getTurretAttackDelay(kind, level);
            // Damage per second: 30 at a delay of 0.5 gives 60. A kind without a delay counts as 0
            // instead of dividing by zero.
            offer.damage[level] = delay > 0 ? global.getTurretHurt(kind, level) / delay : 0;
        }
        picture.offers.push_back(offer);
    }
    for (const TurretBase* turret : map->getTurretArray()) {
        const platform::Vec2 gl = map->postionToTileGL(turret->getPosition());
        picture.turrets.push_back(
            {static_cast<int>(gl.x), static_cast<int>(gl.y), turret->getTurretType(), turret->getTurretLevel()});
    }
    for (const Obstacle* obstacle : map->getObstacleArray()) {
        if (!obstacle->isAlive()) continue;
        const platform::Vec2& p = obstacle->getPosition();
        // Half of 64 points for each tile of width and height leads from the obstacle's corner to
        // its middle: one of 2 by 1 tiles at (128, 64) is tapped at (192, 96).
        picture.obstacles.push_back({{p.x + 32.0f * obstacle->getTileWidth(), p.y + 32.0f * obstacle->getTileHeight()},
                                     obstacle->coinReward(),
                                     obstacle->givesTurret});
    }
    for (const Enemy* enemy : map->getEnemyArray())
        if (enemy->isAlive()) picture.enemies.push_back({enemy->getPosition(), enemy->getHP()});
    // The coins are a static of the map class, not a member of this map.
    picture.coins = TivTMXTiledMap::_currentCoinNum;
    picture.cropHealth = map->getSugarHP();
    picture.obstacleFocused = map->isFocusObstacle();
    // Prop kinds start at 1, so entry 0 of both arrays stays unused. Readiness ignores the stock:
    // a kind can be ready with a count of 0, so check both.
    for (int kind = 1; kind <= 5; ++kind) {
        picture.propCount[kind] = LayerGamePlay::propCount(kind);
        picture.propReady[kind] = screen->getCoolDown(kind) == LayerGamePlay::kCoolDownFull &&
                                  !screen->getCoolDownView(kind) && !screen->isBottomMenuShifted();
    }
    // A box without children has no place to tap, and taking its first child would read past an
    // empty list.
    if (platform::Menu* box = screen->getGiftBox(); box && !box->getChildren().empty()) {
        // The box comes down from above the screen onto the field; until it is there a tap on it
        // would reach the top bar's buttons, and one low on the field the prop bar's.
        const Vec2 world = box->convertToWorldSpace(box->getChildren()[0]->getPosition());
        picture.boxWaiting = world.y >= BattlePicture::kFieldBottom && world.y <= BattlePicture::kFieldTop;
        // Set even while the box is off the field, so boxPoint means something only when
        // boxWaiting is true. It is a map point, which BattleSession::mapToDesign turns back into
        // a place on the screen.
        picture.boxPoint = map->convertToNodeSpace(world);
    }
    return picture;
}

}  // namespace autoplay
