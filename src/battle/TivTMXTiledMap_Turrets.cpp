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
    // A held map still sees its beams as attacking; the loop waits for play to resume.
    for (TurretBase* turret : turretArray) {
        if (turret->getTurretType() == TURRET_ELECTRONIC_BALL) {
            ballPresent = true;
            ballBurning = ballBurning || (turret->isAttackingMode() && !isPaused);
        } else if (turret->getTurretType() == TURRET_FIRE_GOURD) {
            gourdPresent = true;
            gourdBurning = gourdBurning || (turret->isAttackingMode() && !isPaused);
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

void TivTMXTiledMap::silenceBeamLoops()
{
    MusicManager::sharedMusic()->pauseEffect(TURRET_ELECTRONIC_BALL);
    MusicManager::sharedMusic()->pauseEffect(TURRET_FIRE_GOURD);
    ballLooping = gourdLooping = false;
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
