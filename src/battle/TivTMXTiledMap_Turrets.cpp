// The map's side of its turrets in the battle: the beam loop sounds, and the prop boxes destroyed
// obstacles leave.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleScreenHooks.h"
#include "battle/turrets/TurretBase.h"
#include "platform/trace/Trace.h"
#include "presentation/MusicManager.h"

using platform::Vec2;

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
    else if (ballPresent || ballLooping)
        music->pauseEffect(TURRET_ELECTRONIC_BALL);
    if (gourdBurning)
        music->playPtFire(TURRET_FIRE_GOURD);
    else if (gourdPresent || gourdLooping)
        music->pauseEffect(TURRET_FIRE_GOURD);
    // The last turret of a kind may be sold while its loop plays: one more pause stops it.
    ballLooping = ballBurning;
    gourdLooping = gourdBurning;
}

void TivTMXTiledMap::createProps(int kind, Vec2 at)
{
    ++droppedProps;
    lastDroppedProp = kind;
    platform::Trace::write(platform::TraceEvent("prop_box")
                               .add("kind", kind)
                               .add("x", static_cast<int>(at.x))
                               .add("y", static_cast<int>(at.y)));
    if (gameLayer) gameLayer->createPropBox(kind, at);
}
