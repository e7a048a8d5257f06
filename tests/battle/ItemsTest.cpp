// Collection items and the harvest: which picture flies to which slot of the collection panel,
// that each is handed over and recorded the moment it is won, and that a battle gives one harvest.
#include "battle/support/BuildFixture.h"
#include "battle/support/TraceLines.h"

#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;
using testsupport::countTraceEvents;

class ItemsTest : public testsupport::BuildFixture {};

TEST_F(ItemsTest, AnItemFliesToItsSlotAndIsHandedOverAtOnce)
{
    startBuilding({TURRET_GOURD});
    struct Case {
        int kind;
        int savedItem;
        float slotY;
    };
    const Case cases[] = {{0, 1, 410}, {7, 8, 270}, {14, 15, 140}};
    for (const Case& c : cases) {
        screen.savedItems.clear();
        screen.panelSlides.clear();
        map->showCollectItem(c.kind);
        EXPECT_EQ(screen.savedItems, std::vector<int>{c.savedItem}) << "stored before it has landed";
        EXPECT_EQ(screen.panelSlides, std::vector<float>{5.0f});
        platform::Sprite* item = map->getCollectItemSprite();
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(item->isFrameDisplayed(platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(
            "bonus" + std::to_string(c.kind + 1) + ".png")));
        step(60);
        EXPECT_TRUE(item->isVisible());
        step(62);  // one second to the centre, one jumping to the slot, where it is put away
        EXPECT_LT(item->getPosition().distance(Vec2(32, c.slotY)), 1.0f)
            << c.kind << ": " << item->getPosition().x << "," << item->getPosition().y;
        EXPECT_FALSE(item->isVisible());
        EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    }
}

TEST_F(ItemsTest, RandomItemsAreTheThemesFive)
{
    startBuilding({TURRET_GOURD});
    const GameGlobal& global = GameGlobal::sharedGlobal();
    std::vector<int> themeItems;
    for (int index = 1; index <= 5; ++index) themeItems.push_back(global.getCollectTypeByItemIdx(index) + 1);
    for (int i = 0; i < 40; ++i) map->randCollectItem();
    ASSERT_EQ(screen.savedItems.size(), 40u);
    for (int item : screen.savedItems)
        EXPECT_NE(std::find(themeItems.begin(), themeItems.end(), item), themeItems.end()) << item;
}

TEST_F(ItemsTest, AMapWithoutObstaclesGivesItsHarvestOnceInTheFirstFrameForItsOwnLevel)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    useLevel(1, 3);
    ASSERT_EQ(global.getHarvestByMapIdx(3), 0);
    ASSERT_EQ(global.getHarvestByMapIdx(4), 0);
    writeWaves("1 1 1");
    platform::Trace::openMemory();
    ASSERT_TRUE(loadMap("serpentine.tmx"));
    map->initGameLayer(&screen);
    ASSERT_TRUE(map->getObstacleArray().empty());
    stepUntilBattleRuns();
    step(1);
    EXPECT_TRUE(map->isHarvestShown());
    EXPECT_EQ(global.getHarvestByMapIdx(3), 0) << "recorded with the battle's result";
    // The one enemy dies at once: the battle is won (and moves on to map 4) while the medal turns.
    for (int i = 0; i < 200 && map->getEnemyArray().empty(); ++i) step(1);
    ASSERT_FALSE(map->getEnemyArray().empty());
    map->getEnemyArray().front()->destroy();
    for (int i = 0; i < 300 && !map->isBattleOver(); ++i) step(1);
    step(120);
    const std::vector<std::string> lines = platform::Trace::memoryLines();
    platform::Trace::close();
    ASSERT_TRUE(map->isBattleOver());
    EXPECT_EQ(global.getCurrentLevel(), 4);
    EXPECT_EQ(global.getHarvestByMapIdx(3), 1);
    EXPECT_EQ(global.getHarvestByMapIdx(4), 0) << "not recorded on the next map";
    EXPECT_EQ(countTraceEvents(lines, "harvest_shown"), 1);
}

}  // namespace
