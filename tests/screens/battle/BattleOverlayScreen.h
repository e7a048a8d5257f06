// A battle of a shipped level with the real selector and upgrade panel: a screen that gives the
// map the overlays, over the menu suites' set-up.
#pragma once

#include "screens/support/MenuFixture.h"

#include "battle/BattleScreenHooks.h"
#include "battle/TivTMXTiledMap.h"
#include "data/GameGlobal.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "presentation/AnimationManager.h"
#include "screens/battle/TurretSelector.h"
#include "screens/battle/TurretUpgrade.h"

#include <vector>

namespace testsupport {

// The map gets its overlays from the two create hooks. Each hook also keeps the pointer it
// returns, so a test can reach the very overlay the map is using. Both pointers are null until
// their hook runs, and a later call replaces the earlier pointer.
class OverlayScreen : public BattleScreenHooks {
public:
    TurretSelectorView* createTurretSelector() override { return selector = TurretSelector::create(); }
    TurretUpgradeView* createTurretUpgrade() override { return upgrade = TurretUpgrade::create(); }
    TurretSelector* selector = nullptr;
    TurretUpgrade* upgrade = nullptr;
};

class BattleOverlayFixture : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // Static, so the atlas and the animation map are loaded by the first test of the process
        // and found ready by the later ones.
        static bool catalogsLoaded = false;
        if (!catalogsLoaded) {
            catalogsLoaded = true;
            platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("accessory.plist");
            AnimationManager::getInstance()->initAnimationMap();
        }
        // The list belongs to the global game data, which outlives the test. This is a copy, so
        // startLevel may overwrite the original and TearDown can put it back.
        savedList = GameGlobal::sharedGlobal().getCurrentTurretList();
    }
    void TearDown() override
    {
        GameGlobal::sharedGlobal().getCurrentTurretList() = savedList;
        map = nullptr;
        MenuFixture::TearDown();
    }
    // Level 1 of theme 1 on stage with `turrets` as its list, the overlays given, past its start.
    void startLevel(const std::vector<TurretType>& turrets)
    {
        GameGlobal& global = GameGlobal::sharedGlobal();
        global.getCurrentTurretList() = turrets;
        AnimationManager::getInstance()->loadThemeAnimal();
        global.initEnemyHPandEnhance();
        map = TivTMXTiledMap::create("subject/subject1/tmx/map1.tmx");
        // ASSERT_NE returns from the function it stands in, so startLevel has to stay void.
        ASSERT_NE(map, nullptr);
        platform::Director::getInstance()->getRunningScene()->addChild(map);
        map->initGameLayer(&screen);
        step(2);
    }
    // Scans the row rightwards from fromColumn, stopping before the border column, and returns the
    // centre of the first touchable tile. Tiles are 64 wide, so column 3 of row 2 gives (224,
    // 160). With no such tile the test is marked failed but runs on with a default position.
    platform::Vec2 freeTile(int fromColumn, int row) const
    {
        for (int c = fromColumn; c < TivTMXTiledMap::kBorderColumn; ++c)
            if (map->getTileState(c, row) == TILE_TOUCHABLE) return {c * 64.0f + 32, row * 64.0f + 32};
        ADD_FAILURE() << "no free tile in row " << row;
        return {};
    }

    OverlayScreen screen;
    TivTMXTiledMap* map = nullptr;
    std::vector<TurretType> savedList;
};

}  // namespace testsupport
