// The announcement of a map that brings in a new turret: its card spins in, its button lets the
// countdown begin, it is not shown again on restart, a map without a new turret counts down at
// once, and every announced turret has its card.
#include "screens/battle/LayerGamePlay.h"

#include "screens/support/BattleFixture.h"

#include "data/BattleResult.h"
#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/ui/Menu.h"
#include "screens/battle/LayerCountdown.h"
#include "screens/menus/MenuKit.h"

#include <cmath>
#include <string>

#include "battle/TivTMXTiledMap.h"
#include "platform/ui/Label.h"
#include "screens/battle/LayerGameWin.h"
#include "screens/menus/PlayerTexts.h"

#include <string>
#include <vector>

namespace {

using testsupport::BattleFixture;
using Screen = LayerGamePlay;

// Theme 1, map 3 brings in the arrow turret: card "newt15.png".
constexpr int kAnnouncedMap = 3;
constexpr int kCardIndex = 15;
// 0.7 s of wait, then twenty steps of 0.02 s.
constexpr int kSpinFrames = 42 + 24 + 2;

// A battle on an announced map opens in MODE_OVERLAY with no countdown layer. Closing the card
// creates the countdown, and from there the battle goes on as on other maps.
class NewTurretHintTest : public BattleFixture {
protected:
    void openAnnouncedMap()
    {
        // The maps up to the third are opened before the battle is, so that level 3 can be played.
        openMapsUpTo(kAnnouncedMap);
        openBattle(1, kAnnouncedMap);
    }
};

TEST_F(NewTurretHintTest, TheCardSpinsInAndItsButtonStartsTheCountdown)
{
    openAnnouncedMap();
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    EXPECT_EQ(screen->getCountdownLayer(), nullptr);
    EXPECT_TRUE(screen->getIsHeld());
    platform::Sprite* card = screen->getHintPicture();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getSpriteFrame(), platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                          "newt" + std::to_string(kCardIndex) + ".png"));
    EXPECT_FLOAT_EQ(card->getScale(), 0.1f);
    EXPECT_EQ(card->getPosition(), platform::Vec2(448, 256));
    EXPECT_EQ(screen->getHintButton(), nullptr) << "no button while the card comes in";
    tap({448, 200});
    EXPECT_EQ(screen->getCountdownLayer(), nullptr);

    step(kSpinFrames);
    EXPECT_NEAR(card->getScale(), 1.0f, 1e-4);
    EXPECT_NEAR(std::fmod(card->getRotation(), 360.0f), 0.0f, 1e-3);
    ASSERT_NE(screen->getHintButton(), nullptr);
    // The bar stays blocked behind it.
    tap({700, 486});
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    // The back key opens the pause dialog over the card; a second press closes it, and the card
    // is there again with the battle still held.
    pressBack();
    EXPECT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    EXPECT_NE(screen->getPauseDialog(), nullptr);
    pressBack();
    step(40);
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    EXPECT_EQ(screen->getPauseDialog(), nullptr);
    EXPECT_TRUE(screen->getIsHeld());

    tap({448, 200});
    EXPECT_EQ(screen->getHintPicture(), nullptr);
    EXPECT_EQ(screen->getHintButton(), nullptr);
    ASSERT_NE(screen->getCountdownLayer(), nullptr);
    EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
    step(kCountdownFrames);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(screen->getIsHeld());
}

TEST_F(NewTurretHintTest, ARestartCountsDownWithoutTheCard)
{
    openAnnouncedMap();
    step(kSpinFrames);
    tap({448, 200});
    step(kCountdownFrames);
    tap({755, 486});  // the menu button
    step(40);
    ASSERT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    // The restart is called on the screen while the pause dialog is open. The countdown must be
    // there straight away, without MODE_OVERLAY in between, although the map is still one that
    // announces a turret.
    screen->onReStart(1);
    EXPECT_NE(screen->getCountdownLayer(), nullptr);
    EXPECT_EQ(screen->getHintPicture(), nullptr);
    step(kCountdownFrames);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
}

// Under the spun-in card: the turret's line (map 3 brings in the arrow) and how to go on.
TEST_F(NewTurretHintTest, TheCardSaysWhatTheTurretDoesAndHowToGoOn)
{
    openAnnouncedMap();
    EXPECT_EQ(screen->getHintLines(), nullptr) << "not while the card comes in";
    step(kSpinFrames);
    ASSERT_NE(screen->getHintLines(), nullptr);
    std::vector<std::string> lines;
    for (platform::Node* child : screen->getHintLines()->getChildren())
        if (auto* label = dynamic_cast<platform::Label*>(child)) lines.push_back(label->getString());
    EXPECT_EQ(lines, (std::vector<std::string>{texts::turretLine(TURRET_ARROW).text, "Tap to continue"}));
    tap({448, 200});
    EXPECT_EQ(screen->getHintLines(), nullptr);
}

// A card once seen does not come again when the map is opened again.
TEST_F(NewTurretHintTest, ASeenCardDoesNotComeAgain)
{
    openAnnouncedMap();
    step(kSpinFrames);
    tap({448, 200});
    openBattle(1, kAnnouncedMap);
    EXPECT_EQ(screen->getHintPicture(), nullptr);
    EXPECT_NE(screen->getCountdownLayer(), nullptr);
}

// A new player who wins map 2 and goes on by Next meets the arrow turret's card as from map select.
TEST_F(NewTurretHintTest, AMapReachedByNextShowsItsCard)
{
    openMapsUpTo(2);
    openBattle(1, 2);
    step(kCountdownFrames);
    GameGlobal& global = GameGlobal::sharedGlobal();
    const BattleResult result = BattleResult::won(3, true, false, false);
    recordBattleResult(global, result);
    screen->getMap()->pauseMap();
    screen->showForPass(5, result);
    step(60);
    screen->getWinDialog()->onNextLevel(nullptr);
    step();
    EXPECT_EQ(global.getCurrentLevel(), kAnnouncedMap);
    ASSERT_NE(screen->getHintPicture(), nullptr) << "the card of the arrow turret";
    EXPECT_EQ(screen->getCountdownLayer(), nullptr);
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    step(kSpinFrames);
    tap({448, 200});
    ASSERT_NE(screen->getCountdownLayer(), nullptr);
    step(kCountdownFrames);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
}

TEST_F(NewTurretHintTest, AMapWithoutANewTurretCountsDownAtOnce)
{
    openMapsUpTo(2);
    openBattle(1, 2);
    EXPECT_NE(screen->getCountdownLayer(), nullptr);
    EXPECT_EQ(screen->getHintPicture(), nullptr);
    EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
}

TEST_F(NewTurretHintTest, EveryAnnouncedTurretHasItsCard)
{
    // No battle is opened in this test, so the atlases have to be loaded here; otherwise the frame
    // cache could lack the cards.
    menus::loadSharedAtlases();
    const GameGlobal& global = GameGlobal::sharedGlobal();
    int announced = 0;
    for (int theme = 1; theme <= 4; ++theme)
        for (int map = 1; map <= 20; ++map) {
            const int index = global.getNewPtIdx({theme, map});
            // Index 0 means that the map brings in no new turret. The loops ask for 4 x 20 = 80
            // maps and check a card only where the index is not 0.
            if (index == 0) continue;
            ++announced;
            EXPECT_NE(platform::SpriteFrameCache::getInstance()->getSpriteFrameByName("newt" + std::to_string(index) +
                                                                                      ".png"),
                      nullptr)
                << theme << "-" << map << ": newt" << index;
        }
    // Without this the test would pass even if no map announced anything, as the loop would then
    // check nothing.
    EXPECT_GT(announced, 0);
    for (const char* frame : {"newt1.png", "newTurretHitbg.png"})
        EXPECT_NE(platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr) << frame;
}

}  // namespace
