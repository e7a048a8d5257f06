// The shared set-up of the battle screen suites.
#include "screens/support/BattleFixture.h"

#include "screens/battle/BattleTutorial.h"
#include "screens/battle/LayerGamePlay.h"

namespace testsupport {

LayerGamePlay* BattleFixture::openBattle(int theme, int level)
{
    EXPECT_TRUE(LayerGamePlay::prepareBattle(theme, level));
    // The flag is stored before create() runs, so the new screen finds it already in place.
    if (tutorialSeen) BattleTutorial::saveFirstShowHelp(1);
    screen = LayerGamePlay::create();
    EXPECT_NE(screen, nullptr);
    show(screen);
    return screen;
}

LayerGamePlay* BattleFixture::startBattle()
{
    openBattle();
    // At 60 frames a second, 204 frames are 3.4 seconds; the mode check that follows fails here if
    // the countdown is still running then.
    step(kCountdownFrames);
    EXPECT_EQ(screen->getMode(), LayerGamePlay::MODE_PLAYING);
    return screen;
}

void BattleFixture::setAllProps(int count)
{
    for (int kind = 1; kind <= 5; ++kind) LayerGamePlay::savePropCount(kind, count);
}

}  // namespace testsupport
