// The cluster bomb: a parent bomb bursts on the first enemy it hits into two to four child bombs
// that fly out at equal angles, ignore that enemy and do a quarter of the damage to enemies.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletClusterBomb : public FlyingBullet {
public:
    static constexpr float kChildSpeed = 6;

    static BulletClusterBomb* create();
    BulletClusterBomb();

    bool isParentBomb() const override { return isParent; }
    platform::Node* getAvoidTarget() const override { return avoidTarget; }
    void setAvoidTarget(platform::Node* target) { avoidTarget = target; }
    // Children never burst again.
    void shootChildBullets(platform::Vec2 at);

    // Children skip the enemy their parent hit, and hit every obstacle they cross.
    bool mayHit(const Enemy& enemy) const override;
    bool mayHit(const Obstacle& obstacle) const override;
    // A parent bursts on the first enemy it hits; obstacles do not burst it.
    void strike(Enemy& enemy) override;
    using FlyingBullet::strike;
    float damageToEnemy() const override;

private:
    bool isParent = true;
    platform::Node* avoidTarget = nullptr;  // compared only, never read: the enemy the parent hit
};
