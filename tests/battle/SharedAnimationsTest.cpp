// The catalog's turret, bullet and walk animations are shared by every turret, bullet and enemy of a
// look: one that fires or walks at double speed plays at its own pace and leaves the shared animation
// as it was.
#include "battle/support/TurretFixture.h"

#include "data/GameGlobal.h"
#include "platform/sprites/Animation.h"
#include "presentation/AnimationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using platform::Vec2;

const Vec2 kTurretTile(416, 224);

struct Look {
    float delay;
    bool restores;
};

// The delay and end frame of every turret, bullet and walk look in the catalog, by number.
std::map<int, Look> catalogLooks()
{
    std::map<int, Look> looks;
    auto add = [&looks](int first, int last) {
        for (int number = first; number <= last; ++number)
            if (platform::Animation* animation =
                    AnimationManager::getInstance()->getAnimation(static_cast<TivAnimationType>(number)))
                looks[number] = {animation->getDelayPerUnit(), animation->getRestoreOriginalFrame()};
    };
    add(ANIMATION_ENEMY_FIRST, ANIMATION_ENEMY_LAST);
    add(ANIMATION_TURRET_FIRST, ANIMATION_TURRET_LAST);
    add(ANIMATION_BULLET_FIRST, ANIMATION_BULLET_LAST);
    return looks;
}

// The looks that differ from `built`, told one a line.
std::string changedLooks(const std::map<int, Look>& built)
{
    std::string changed;
    for (const auto& [number, now] : catalogLooks()) {
        const Look& was = built.at(number);
        if (now.delay != was.delay || now.restores != was.restores)
            changed += "look " + std::to_string(number) + ": delay " + std::to_string(was.delay) + " -> " +
                       std::to_string(now.delay) + (now.restores != was.restores ? ", end frame changed" : "") + "\n";
    }
    return changed;
}

using SharedAnimationsTest = testsupport::TurretFixture;

TEST_F(SharedAnimationsTest, FiringAndWalkingAtDoubleSpeedLeaveEveryLookAsTheCatalogBuiltIt)
{
    startBattle();
    const std::map<int, Look> built = catalogLooks();
    ASSERT_FALSE(built.empty());
    GameGlobal::sharedGlobal().setSpeedable(true);
    for (int kind = 0; kind < kTurretTypeCount; ++kind) {
        for (int level = TURRET_LV1; level < kTurretLevelCount; ++level) {
            SCOPED_TRACE(std::string(kTurretTypeNames[kind]) + " level " + std::to_string(level + 1));
            TurretBase* turret = turretAt(kTurretTile, static_cast<TurretType>(kind), static_cast<TurretLevel>(level));
            ASSERT_NE(turret, nullptr);
            Enemy* target = enemyAt(kTurretTile + Vec2(0, 60), 1e7f);  // straight ahead, in every kind's reach
            step(90);
            ASSERT_LT(target->getHP(), 1e7f) << "the turret never hit";
            ASSERT_EQ(changedLooks(built), "");
            map->removeFromParent();
            map = nullptr;
            step(1);
            startBattle();
        }
    }
    GameGlobal::sharedGlobal().setSpeedable(false);
}

}  // namespace
