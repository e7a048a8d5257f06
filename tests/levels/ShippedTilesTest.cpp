// The map writer draws a decorated bottom row from its own rule of which columns stay open, before
// any battle map exists; on every shipped level the battle's table must open just those columns.
#include "EnemyWalk.h"
#include "LevelKinds.h"

#include "battle/TileState.h"

#include <gtest/gtest.h>

TEST(ShippedTilesTest, TheBattleOpensTheBottomRowColumnsTheWriterLeavesFree)
{
    for (int theme = 1; theme <= levels::kThemes; ++theme) {
        for (int map = 1; map <= levels::kMapsPerTheme; ++map) {
            const levels::LevelInBattle battle = levels::loadInBattle({VANTROBEL_ASSET_ROOT "/", theme, map});
            ASSERT_TRUE(battle.started) << theme << "-" << map << ": " << battle.refusal;
            const auto open = levels::bottomRowOpenColumns(theme, map);
            std::string wanted, seen;
            for (int column = 0; column < levels::kColumns; ++column) {
                wanted += open && open->count(column) ? 'o' : '#';
                seen += battle.tiles[column][0] == TILE_TOUCHABLE ? 'o' : '#';
            }
            EXPECT_EQ(seen, wanted) << "theme " << theme << " map " << map;
        }
    }
}
