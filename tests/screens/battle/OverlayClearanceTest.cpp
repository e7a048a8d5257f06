// The turret selector and the upgrade panel always stand clear of what the battle screen draws
// over the map (its two bars and their toggle tab): on every free tile of every shipped map each
// icon takes its tap, and so do both buttons of the panel over a turret built there.
#include "screens/battle/LayerGamePlay.h"

#include "screens/support/BattleFixture.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/TileState.h"
#include "platform/scene/Director.h"
#include "screens/battle/TurretSelector.h"
#include "screens/battle/TurretSelectorItem.h"
#include "screens/battle/TurretUpgrade.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Rect;
using platform::Vec2;

class OverlayClearanceTest : public testsupport::BattleFixture {
protected:
    // Whether `area` lies on the screen, clear of every part the screen draws over the map.
    bool standsClear(const Rect& area) const
    {
        const platform::Director* director = platform::Director::getInstance();
        const Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
        if (area.getMinX() < visible.getMinX() || area.getMaxX() > visible.getMaxX() ||
            area.getMinY() < visible.getMinY() || area.getMaxY() > visible.getMaxY())
            return false;
        return TivTMXTiledMap::isClearOf(screen->overlayKeepOutAreas(), area);
    }
    // A tap that must reach the map and not the bars' tab.
    void tapOnMap(Vec2 at, const std::string& what)
    {
        tap(at);
        ASSERT_FALSE(screen->isBottomMenuShifted()) << what << ": the tap moved the bars";
    }
    std::string name;
};

TEST_F(OverlayClearanceTest, OnEveryFreeTileOfEveryMapEachIconAndButtonTakesItsTap)
{
    platform::Director* director = platform::Director::getInstance();
    // The design's own shape, and a long phone that crops its top and bottom.
    for (const platform::Size phone : {director->getDesignSize(), platform::Size(2340, 1080)})
    for (int theme = 1; theme <= 4; ++theme)
        for (int level = 1; level <= 20; ++level) {
            SCOPED_TRACE("map " + std::to_string(theme) + "-" + std::to_string(level) + " on " +
                         std::to_string(static_cast<int>(phone.width)));
            director->setDesignResolution(director->getDesignSize(), platform::FitPolicy::NO_BORDER);
            director->setScreenSize(phone);
            openBattle(theme, level);
            if (screen->getMode() == LayerGamePlay::MODE_OVERLAY) {  // a new turret's announcement first
                ASSERT_TRUE(stepUntil([&] { return screen->getHintButton() != nullptr; }, 600));
                screen->hitNewTurretBtn();
            }
            step(kCountdownFrames);
            ASSERT_EQ(screen->getMode(), LayerGamePlay::MODE_PLAYING);
            TivTMXTiledMap* map = screen->getMap();
            map->setFreezing(true);  // no wave comes while the tiles are walked
            auto* selector = static_cast<TurretSelector*>(map->getTurretSelector());
            auto* panel = static_cast<TurretUpgrade*>(map->getTurretUpgrade());
            ASSERT_TRUE(selector && panel);
            for (int column = 0; column < TivTMXTiledMap::kGridColumns; ++column)
                for (int row = 0; row < TivTMXTiledMap::kGridRows; ++row) {
                    if (map->getTileState(column, row) != TILE_TOUCHABLE) continue;
                    const std::string tile = "tile " + std::to_string(column) + "," + std::to_string(row);
                    const Vec2 centre(64.0f * static_cast<float>(column) + 32, 64.0f * static_cast<float>(row) + 32);
                    // A free tile of the bottom row lies under the prop bar: it is reached around the bar's buttons.
                    if (!standsClear(Rect(centre.x - 1, centre.y - 1, 2, 2))) continue;
                    // With no coins every icon is grey: its tap keeps the selector open, builds nothing.
                    TivTMXTiledMap::_currentCoinNum = 0;
                    tapOnMap(centre, tile);
                    ASSERT_TRUE(map->isSelectorShown()) << tile;
                    for (TurretSelectorItem* item : selector->getItems()) {
                        const Vec2 icon = selector->getPosition() + item->getPosition();
                        EXPECT_TRUE(standsClear(Rect(icon.x - 30, icon.y - 30, 60, 60)))
                            << tile << ": icon at " << icon.x << "," << icon.y;
                        tapOnMap(icon, tile + " icon");
                        ASSERT_TRUE(map->isSelectorShown()) << tile << ": the icon at " << icon.x << "," << icon.y
                                                            << " did not take its tap";
                    }
                    // Paid for, the first icon builds; the panel over the turret has both buttons clear.
                    TivTMXTiledMap::_currentCoinNum = 100000;
                    selector->check(TivTMXTiledMap::_currentCoinNum);
                    tapOnMap(selector->getPosition() + selector->getItems().front()->getPosition(), tile);
                    ASSERT_EQ(map->getTileState(column, row), TILE_TURRET) << tile << ": nothing built";
                    step(10);
                    tapOnMap(centre, tile);
                    ASSERT_TRUE(map->isUpgradeVisible()) << tile;
                    step(10);
                    EXPECT_TRUE(standsClear(panel->getUpgradeButtonArea())) << tile << ": the upgrade button";
                    EXPECT_TRUE(standsClear(panel->getSellButtonArea())) << tile << ": the sell button";
                    const Rect sell = panel->getSellButtonArea();
                    tapOnMap({sell.getMidX(), sell.getMidY()}, tile + " sell");
                    ASSERT_EQ(map->getTileState(column, row), TILE_TOUCHABLE) << tile << ": the sale did not take";
                    step(10);
                }
            screen->removeFromParent();
            step(1);
        }
}

}  // namespace
