// A battle on a fixture map that lets no wave in by itself: tests put still enemies where they want
// them and turrets on the tiles they want.
#pragma once

#include "battle/support/BattleFixture.h"

#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"

#include <string>

namespace testsupport {

class TurretFixture : public BattleFixture {
protected:
    void SetUp() override;
    // Loads the map with a one-wave file of 40 enemies of type 1 and holds its spawning.
    void startBattle(const std::string& fixtureName = "serpentine.tmx");
    // An enemy of the wave, taken out at `p` and held there (frozen), with `hp` health.
    Enemy* enemyAt(platform::Vec2 p, float hp = 1000);
    TurretBase* turretAt(platform::Vec2 p, TurretType type, TurretLevel level = TURRET_LV1);
    // Steps until `done` holds or `frames` have passed; false when it never held.
    template <typename Done>
    bool stepUntil(Done done, int frames = 600)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            step(1);
        }
        return done();
    }
    int countBullets(TurretType type) const;
    // The first obstacle of the map of a known type; null when there is none.
    Obstacle* typedObstacle() const;
};

}  // namespace testsupport
