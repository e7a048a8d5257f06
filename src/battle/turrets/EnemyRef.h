// A turret's hold on the enemy it aims at. It keeps the object alive, so that a turret never reads
// an enemy the spare pool has let go, and it forgets the enemy once the map has reused it for a
// later spawn, so that a turn or a lock never lands on an enemy of the next wave.
#pragma once

#include "battle/units/Enemy.h"
#include "platform/base/Ref.h"

class EnemyRef {
public:
    void set(Enemy* target)
    {
        enemy = target;
        spawn = target ? target->getSpawnNumber() : 0;
    }
    void reset() { set(nullptr); }
    // The enemy while it is still the spawn that was taken; null otherwise.
    Enemy* get() const { return enemy && enemy->getSpawnNumber() == spawn ? enemy.get() : nullptr; }
    // An enemy was taken, whether or not it is still that spawn.
    bool wasSet() const { return static_cast<bool>(enemy); }
    bool is(const Enemy* other) const { return other && get() == other; }

private:
    platform::RefPtr<Enemy> enemy;
    int spawn = 0;
};
