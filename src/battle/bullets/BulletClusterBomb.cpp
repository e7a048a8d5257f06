// The cluster bomb's numbers and its burst.
#include "battle/bullets/BulletClusterBomb.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/units/Enemy.h"
#include "platform/base/Random.h"

#include <cmath>

namespace {
const BulletLook kLook = {"BulletClusterBomb", TURRET_CLUSTER_BOMB, {159, 160, 161}, 12, false, false, false};
}  // namespace

BulletClusterBomb* BulletClusterBomb::create() { return platform::makeAutoreleased<BulletClusterBomb>(); }

BulletClusterBomb::BulletClusterBomb() : FlyingBullet(kLook) { bombable = true; }

// The pointer is only compared, so it may outlive the enemy. A parent holds null here until
// strike() sets it.
bool BulletClusterBomb::mayHit(const Enemy& enemy) const
{
    return avoidTarget != &enemy && FlyingBullet::mayHit(enemy);
}

// A child accepts every obstacle without the base test, while a parent leaves the answer to that
// test.
bool BulletClusterBomb::mayHit(const Obstacle& obstacle) const { return !isParent || FlyingBullet::mayHit(obstacle); }

// The target is stored before the burst because each child copies avoidTarget from this bomb.
void BulletClusterBomb::strike(Enemy& enemy)
{
    setAvoidTarget(&enemy);
    shootChildBullets(enemy.getPosition());
}

float BulletClusterBomb::damageToEnemy() const
{
    const float full = FlyingBullet::damageToEnemy();
    return isParent ? full : full * 0.25f;
}

void BulletClusterBomb::shootChildBullets(platform::Vec2 at)
{
    // Children stop here, so a child's own strike() cannot start another burst.
    if (!isParent) return;
    TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
    if (!map) return;
    // Levels count from 0, so the burst has 2, 3 or 4 children.
    const int children = 2 + turretLevel;
    // One random turn of the whole star per burst.
    const double turn = platform::nextRandomDouble() * 90;
    for (int i = 0; i < children; ++i) {
        const double a = i * 360.0 / children + turn;
        // Turns the counterclockwise angle from the x axis into a clockwise one from straight up,
        // kept within half a turn: a = 300 gives -210, which becomes 150.
        double r = 90 - a;
        if (r >= 180)
            r -= 360;
        else if (r <= -180)
            r += 360;
        const double radians = a * 3.1415926 / 180;
        BulletClusterBomb* child = create();
        child->initLV(turretLevel);
        child->initRotationAndSpeed(static_cast<float>(r), static_cast<float>(std::cos(radians) * kChildSpeed),
                                    static_cast<float>(std::sin(radians) * kChildSpeed));
        child->setPosition(at);
        map->addChild(child, TivTMXTiledMap::kChildBombZOrder);
        map->addBullet(child);
        // create() makes a parent, so this must be cleared before launch or the child would burst
        // too.
        child->isParent = false;
        child->avoidTarget = avoidTarget;
        child->launchBullet();
    }
}
