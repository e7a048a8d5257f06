// The map's side of its turrets: putting them on tiles (free placement and the test hook),
// upgrading, the beam loop sounds, and the prop boxes destroyed obstacles leave.
#include "battle/TivTMXTiledMap.h"

#include "battle/turrets/TurretBase.h"
#include "battle/turrets/TurretFactory.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/trace/Trace.h"
#include "presentation/MusicManager.h"

using platform::Vec2;

TurretBase* TivTMXTiledMap::placeTurret(Vec2 p, int type, TurretLevel level)
{
    const Vec2 tile = postionToTileGL(p);
    const int column = static_cast<int>(tile.x), row = static_cast<int>(tile.y);
    if (p.x < 0 || p.y < 0 || column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return nullptr;
    if (tileState[column][row] == TILE_TURRET) return nullptr;  // one turret a tile
    if (type < 0 || type >= kTurretTypeCount) {
        const std::vector<TurretType>& offered = GameGlobal::sharedGlobal().getCurrentTurretList();
        if (offered.empty()) return nullptr;
        type = offered[getRand(0, static_cast<int>(offered.size()) - 1)];
        if (type < 0 || type >= kTurretTypeCount) return nullptr;
    }
    TurretBase* turret = createTurret(type);
    if (!turret) return nullptr;
    turret->setPosition(postionToTileCenterGL(p));
    addChild(turret, turretConstants(static_cast<TurretType>(type)).mapZOrder);
    turret->launchTurret();
    turretArray.pushBack(turret);
    tileState[column][row] = TILE_TURRET;
    for (int next = TURRET_LV2; next <= level; ++next) turret->setTurretLevel(static_cast<TurretLevel>(next));
    return turret;
}

void TivTMXTiledMap::initTurretAfterMapIsReady(Vec2 p, int type)
{
    if (!placeTurret(p, type)) return;
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/turrentbuild.mp3");
}

TurretBase* TivTMXTiledMap::getTouchedTurret(Vec2 p) const
{
    for (TurretBase* turret : turretArray) {
        const Vec2& t = turret->getPosition();
        if (std::abs(t.x - p.x) < 30 && std::abs(t.y - p.y) < 30) return turret;
    }
    return nullptr;
}

bool TivTMXTiledMap::upgradeTurretAt(Vec2 p)
{
    // The tile is looked up first: a point that is no tile of this map has no turret to raise,
    // whatever a stale popup or marker still remembers.
    const Vec2 tile = postionToTileGL(p);
    const int column = static_cast<int>(tile.x), row = static_cast<int>(tile.y);
    if (p.x < 0 || p.y < 0 || getTileState(column, row) != TILE_TURRET) return false;
    TurretBase* turret = getTouchedTurret(p);
    if (!turret || turret->getTurretLevel() >= TURRET_LV3) return false;
    const int next = turret->getTurretLevel() + 1;
    const int price = GameGlobal::sharedGlobal().getTurretCoinNums(turret->getTurretType(), next);
    if (_currentCoinNum < price) return false;
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/turrentupdate.mp3");
    turret->setTurretLevel(static_cast<TurretLevel>(next));
    reduceCoinNums(price, "upgrade");
    return true;
}

void TivTMXTiledMap::updateTurretLoopSounds()
{
    bool ballBurning = false, gourdBurning = false, ballPresent = false, gourdPresent = false;
    for (TurretBase* turret : turretArray) {
        if (turret->getTurretType() == TURRET_ELECTRONIC_BALL) {
            ballPresent = true;
            ballBurning = ballBurning || turret->isAttackingMode();
        } else if (turret->getTurretType() == TURRET_FIRE_GOURD) {
            gourdPresent = true;
            gourdBurning = gourdBurning || turret->isAttackingMode();
        }
    }
    MusicManager* music = MusicManager::sharedMusic();
    if (ballBurning)
        music->playPtFire(TURRET_ELECTRONIC_BALL);
    else if (ballPresent)
        music->pauseEffect(TURRET_ELECTRONIC_BALL);
    if (gourdBurning)
        music->playPtFire(TURRET_FIRE_GOURD);
    else if (gourdPresent)
        music->pauseEffect(TURRET_FIRE_GOURD);
}

void TivTMXTiledMap::createProps(int kind, Vec2 at)
{
    ++droppedProps;
    lastDroppedProp = kind;
    platform::Trace::write(platform::TraceEvent("prop_box")
                               .add("kind", kind)
                               .add("x", static_cast<int>(at.x))
                               .add("y", static_cast<int>(at.y)));
}
