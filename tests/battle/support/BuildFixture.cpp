// The building suites' battle.
#include "battle/support/BuildFixture.h"

#include "data/GameGlobal.h"

namespace testsupport {

// Starts a battle with a turret list chosen by the test and puts the shared game data's own list
// back afterwards.
void BuildFixture::SetUp()
{
    TurretFixture::SetUp();
    savedList = GameGlobal::sharedGlobal().getCurrentTurretList();
}

void BuildFixture::TearDown()
{
    GameGlobal::sharedGlobal().getCurrentTurretList() = savedList;
    TurretFixture::TearDown();
}

void BuildFixture::startBuilding(const std::vector<TurretType>& turrets, const std::string& fixtureName)
{
    // The list is set before the battle starts, so the map never runs with the list of an earlier
    // test.
    GameGlobal::sharedGlobal().getCurrentTurretList() = turrets;
    startBattle(fixtureName);
    map->initGameLayer(&screen);
}

platform::Vec2 BuildFixture::freeTile(int column, int row) const
{
    // From (2, 2) the search takes row 2 from column 2 on, then each later row from column 1; the
    // outermost row and columns are left out.
    for (int r = row; r < TivTMXTiledMap::kGridRows - 1; ++r)
        for (int c = (r == row ? column : 1); c < TivTMXTiledMap::kBorderColumn; ++c)
            if (map->getTileState(c, r) == TILE_TOUCHABLE) return tileCentre(c, r);
    ADD_FAILURE() << "no free tile";
    return {};
}

}  // namespace testsupport
