// The battle screen: the countdown's hold, the pause button, the menu button and the back key,
// double speed, restart, the outcome dialogs and their saves.
#include "screens/battle/LayerGamePlay.h"

#include "screens/support/BattleFixture.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/turrets/TurretBase.h"
#include "data/BattleResult.h"
#include "data/GameGlobal.h"
#include "platform/base/Ref.h"
#include "platform/files/FileUtils.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/sprites/Texture.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/LayerCountdown.h"
#include "screens/battle/LayerGameFailed.h"
#include "screens/battle/LayerGamePaused.h"
#include "screens/battle/LayerGameWin.h"
#include "screens/battle/LayerTopMenu.h"

#include <filesystem>
#include <functional>

namespace {

using testsupport::BattleFixture;
using Screen = LayerGamePlay;

// The tests tap fixed design positions: (700, 486) is the pause button, (601, 487) the speed
// button and (755, 486) the menu button. A bar laid out differently needs these changed
// throughout.
class LayerGamePlayTest : public BattleFixture {
protected:
    // Asks the map itself, because the screen's mode does not tell: after a pause by the button
    // the mode can be MODE_PLAYING while the map stands still. The map is fetched at each call, so
    // the answer also holds after a restart.
    bool mapPaused() const { return screen->getMap()->isPause(); }
};

TEST_F(LayerGamePlayTest, TheCountdownHoldsTheMapAndStartsPlayAfterThreePointFourSeconds)
{
    openBattle();
    EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
    EXPECT_TRUE(mapPaused());
    ASSERT_NE(screen->getCountdownLayer(), nullptr);
    // A tap during the countdown reaches nothing: no pause, no map.
    tap({700, 486});
    tap({601, 487});
    tap({300, 300});
    EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
    EXPECT_TRUE(screen->getTopMenu()->isRunningLook());
    EXPECT_FALSE(screen->getTopMenu()->isDoubleSpeed());
    // The two steps pin the start to a window of four frames: not started after the first, playing
    // after the second. A change to the countdown's length has to go into kCountdownFrames too.
    step(kCountdownFrames - 5);
    EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
    step(4);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(mapPaused());
    EXPECT_EQ(screen->getCountdownLayer(), nullptr);
    EXPECT_EQ(traced("battle-screen").size(), 1u);
}

// The back key during the countdown opens the pause dialog over it: the countdown stands still
// and steps out of sight, and comes back where it stood once the dialog is closed by the key.
TEST_F(LayerGamePlayTest, BackDuringTheCountdownPausesItBehindTheDialog)
{
    openBattle();
    step(60);
    pressBack();
    ASSERT_NE(screen->getPauseDialog(), nullptr);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    ASSERT_NE(screen->getCountdownLayer(), nullptr);
    EXPECT_FALSE(screen->getCountdownLayer()->isVisible()) << "it would darken the dialog";
    step(kCountdownFrames);
    EXPECT_NE(screen->getCountdownLayer(), nullptr) << "it does not run out behind the dialog";
    pressBack();
    step(30);  // the dialog slides out
    EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
    EXPECT_TRUE(screen->getCountdownLayer()->isVisible());
    EXPECT_TRUE(mapPaused());
    step(kCountdownFrames - 60);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(mapPaused());
}

TEST_F(LayerGamePlayTest, PauseButtonThenBackKeyKeepsTheGamePausedBehindTheDialog)
{
    startBattle();
    tap({700, 486});  // the pause button
    EXPECT_TRUE(screen->getIsPausedByButton());
    EXPECT_TRUE(mapPaused());
    EXPECT_FALSE(screen->getTopMenu()->isRunningLook());
    pressBack();
    EXPECT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    EXPECT_NE(screen->getPauseDialog(), nullptr);
    EXPECT_TRUE(mapPaused());
    // This press closes the dialog, and the 40 frames let it leave. The dialog gives up only its
    // own hold on the map; the one set by the pause button stays, so the mode says playing while
    // the map is still paused.
    pressBack();
    step(40);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_EQ(screen->getPauseDialog(), nullptr);
    EXPECT_TRUE(mapPaused()) << "still paused until the pause button is pressed again";
    tap({700, 486});
    EXPECT_FALSE(mapPaused());
    EXPECT_TRUE(screen->getTopMenu()->isRunningLook());
}

TEST_F(LayerGamePlayTest, MenuButtonThenResumeRunsTheGameAgain)
{
    startBattle();
    tap({755, 486});
    EXPECT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    EXPECT_TRUE(mapPaused());
    step(40);  // the dialog has slid in
    // Taps beside the dialog's buttons reach neither the map nor the screen.
    tap({100, 100});
    EXPECT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    // Resuming has two stages. The map runs again at once, under MODE_PAUSE_CLOSING, while the
    // dialog is still there; MODE_PLAYING and the null dialog come only after it has gone.
    screen->getPauseDialog()->onResume(nullptr);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PAUSE_CLOSING);
    EXPECT_FALSE(mapPaused());
    step(40);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_EQ(screen->getPauseDialog(), nullptr);
}

TEST_F(LayerGamePlayTest, BackKeyWhilePlayingOpensThePauseDialogAndAgainClosesIt)
{
    startBattle();
    pressBack();
    EXPECT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    EXPECT_TRUE(mapPaused());
    pressBack();
    step(40);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(mapPaused());
}

TEST_F(LayerGamePlayTest, TwoTapsOnTheSpeedButtonReturnToNormalSpeed)
{
    startBattle();
    LayerTopMenu* bar = screen->getTopMenu();
    tap({601, 487});
    EXPECT_TRUE(GameGlobal::sharedGlobal().isSpeedable());
    // Double speed halves the frames between spawns, from 60 to 30, and the second tap has to
    // bring back the 60.
    EXPECT_EQ(screen->getMap()->getSpawnInterval(), 30);
    // The two speed buttons take turns at (601, 487), so the same tap reaches whichever one stands
    // there. The position therefore tells which button is in use.
    EXPECT_EQ(bar->getDoubleSpeedButton()->getPosition(), platform::Vec2(601, 487));
    tap({601, 487});
    EXPECT_FALSE(GameGlobal::sharedGlobal().isSpeedable());
    EXPECT_EQ(screen->getMap()->getSpawnInterval(), 60);
    EXPECT_EQ(bar->getNormalSpeedButton()->getPosition(), platform::Vec2(601, 487));
}

TEST_F(LayerGamePlayTest, RestartFromThePauseDialogAtDoubleSpeedStartsANewBattleAtNormalSpeed)
{
    startBattle();
    // Three states are piled up before the restart: double speed, the button's pause and the open
    // dialog. Each must be gone afterwards, or the new battle would begin fast, paused or covered.
    tap({601, 487});  // double speed
    tap({700, 486});  // paused by the button
    pressBack();      // and the dialog over it
    screen->getPauseDialog()->onReStart(nullptr);
    step();
    EXPECT_EQ(traced("battle-restart").size(), 1u);
    EXPECT_FALSE(GameGlobal::sharedGlobal().isSpeedable());
    EXPECT_EQ(screen->getMap()->getSpawnInterval(), 60);
    EXPECT_FALSE(screen->getTopMenu()->isDoubleSpeed());
    EXPECT_TRUE(screen->getTopMenu()->isRunningLook());
    EXPECT_FALSE(screen->getIsPausedByButton());
    EXPECT_EQ(screen->getPauseDialog(), nullptr);
    EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
    ASSERT_NE(screen->getCountdownLayer(), nullptr);
    // The coin count is a static of the map class, so a new battle does not get a fresh one by
    // itself; the restart has to set it to the starting 450.
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 450);
    step(kCountdownFrames);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(mapPaused());
}

// Restart, Replay and Next from double speed: the new attempt runs at normal speed, its button
// shows it (its first tap doubles the speed), and the turret standing on map 1-5 from the start
// has the reload of normal speed.
TEST_F(LayerGamePlayTest, EveryNewAttemptFromDoubleSpeedStartsAtNormalSpeed)
{
    struct Case {
        const char* how;
        int level;  // the map played at double speed; the new attempt is on 1-5
        std::function<void()> leave;
    };
    GameGlobal& global = GameGlobal::sharedGlobal();
    const Case cases[] = {
        {"restart from the pause dialog", 5,
         [this] {
             tap({700, 486});
             pressBack();
             screen->getPauseDialog()->onReStart(nullptr);
         }},
        {"replay from the fail dialog", 5,
         [this] {
             screen->getMap()->pauseMap();  // as the map does when the crop is eaten
             screen->showForFail(1);
             step(60);
             screen->getFailDialog()->onReStart(nullptr);
         }},
        {"next from the win dialog", 4,
         [this, &global] {
             const BattleResult result = BattleResult::won(3, true, false, false);
             recordBattleResult(global, result);
             screen->getMap()->pauseMap();
             screen->showForPass(5, result);
             step(60);
             screen->getWinDialog()->onNextLevel(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        openBattle(1, c.level);
        auto closeCard = [this] {
            if (screen->getMode() != Screen::MODE_OVERLAY) return;  // a new turret's card first
            ASSERT_TRUE(stepUntil([&] { return screen->getHintButton() != nullptr; }, 600));
            screen->hitNewTurretBtn();
        };
        closeCard();
        step(kCountdownFrames);
        ASSERT_EQ(screen->getMode(), Screen::MODE_PLAYING);
        tap({601, 487});
        ASSERT_TRUE(global.isSpeedable());
        c.leave();
        step();
        ASSERT_EQ(global.getCurrentLevel(), 5);
        EXPECT_FALSE(global.isSpeedable());
        EXPECT_FALSE(screen->getMap()->isDoubleSpeed());
        EXPECT_FALSE(screen->getTopMenu()->isDoubleSpeed()) << "the button shows normal speed";
        ASSERT_FALSE(screen->getMap()->getTurretArray().empty()) << "map 1-5 has a turret from the start";
        for (TurretBase* turret : screen->getMap()->getTurretArray())
            EXPECT_EQ(turret->getReloadFrames(), static_cast<int>(turret->getAttackDelay() * 60));
        closeCard();
        step(kCountdownFrames + 1);
        ASSERT_EQ(screen->getMode(), Screen::MODE_PLAYING);
        tap({601, 487});
        EXPECT_TRUE(global.isSpeedable()) << "the first tap doubles the speed";
        EXPECT_TRUE(screen->getTopMenu()->isDoubleSpeed());
        tap({601, 487});
        screen->removeFromParent();
        step();
    }
}

TEST_F(LayerGamePlayTest, ALostBattleShowsTheFailDialogAndItsReplayStartsAgain)
{
    startBattle();
    ASSERT_TRUE(stepUntil([&] { return screen->getFailDialog() != nullptr; }, 6000));
    EXPECT_EQ(screen->getMode(), Screen::MODE_OUTCOME);
    EXPECT_EQ(traced("fail-dialog").size(), 1u);
    // The outcome is on disk when the dialog shows.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(writable.path()) / "subject.txt"));
    step(60);
    screen->getFailDialog()->onReStart(nullptr);
    step();
    EXPECT_EQ(screen->getFailDialog(), nullptr);
    EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
    EXPECT_EQ(screen->getMap()->getSugarHP(), TivTMXTiledMap::kFullCropHealth);
    EXPECT_EQ(traced("battle-restart").size(), 1u);
}

// The back key on the fail dialog does what its Menu button does.
TEST_F(LayerGamePlayTest, TheFailDialogMenuButtonAndTheBackKeyLeadToMapSelect)
{
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "menu button");
        startBattle();
        ASSERT_TRUE(stepUntil([&] { return screen->getFailDialog() != nullptr; }, 6000));
        const std::size_t before = traced("scene").size();
        if (key)
            pressBack();
        else
            screen->getFailDialog()->onSelectMenu(nullptr);
        EXPECT_EQ(runningSceneName(), "LayerMapSelect");
        EXPECT_EQ(traced("scene").size(), before + 1) << "one change of screen";
    }
}

TEST_F(LayerGamePlayTest, TheFailDialogPlacesTheWaveReachedByItsDigits)
{
    struct Case {
        int wave;
        float x;
    };
    // The number moves 7 to the left when it gains a digit: wave 9 stands at 425, wave 10 at 418.
    // The pair sits on both sides of that change.
    for (const Case c : {Case{9, 425}, Case{10, 418}}) {
        LayerGameFailed* dialog = LayerGameFailed::create(nullptr, 1, 12, c.wave);
        EXPECT_EQ(dialog->getWaveNumber()->getCurrentNumber(), c.wave);
        EXPECT_EQ(dialog->getWaveNumber()->getPosition().x, c.x) << c.wave;
    }
}

TEST_F(LayerGamePlayTest, TheWinDialogShowsTheGoldTheResultPaidAndTheWavesHeld)
{
    struct Case {
        bool cropUntouched, obstaclesCleared;
        int gold;
        int currentWave;
        float wavesX;
    };
    const Case cases[] = {{true, true, 10, 11, 458}, {false, false, 0, 10, 470}, {true, false, 5, 5, 470}};
    for (const Case& c : cases) {
        setGold(7);
        LayerGameWin* dialog = LayerGameWin::create(
            nullptr, 2, 10, c.currentWave, BattleResult::won(1, c.cropUntouched, c.obstaclesCleared, false));
        EXPECT_EQ(dialog->getGoldEarned(), c.gold);
        EXPECT_EQ(gold(), 7) << "recording the result pays the gold, not the dialog";
        EXPECT_EQ(dialog->getGoldNumber()->getCurrentNumber(), c.gold) << "the reward counts up to the gold won";
        EXPECT_EQ(dialog->getWavesNumber()->getCurrentNumber(), c.currentWave - 1);
        // The waves held end at the board's slash with one digit or two.
        EXPECT_EQ(dialog->getWavesNumber()->getPosition().x, c.wavesX);
    }
}

TEST_F(LayerGamePlayTest, AWonBattleIsSavedBeforeItsDialogAndNextLevelBuildsTheNextMap)
{
    startBattle();
    GameGlobal& global = GameGlobal::sharedGlobal();
    // What the map does when the last enemy of the last wave is gone.
    const BattleResult result = BattleResult::won(3, true, false, false);
    recordBattleResult(global, result);
    screen->getMap()->pauseMap();
    screen->showForPass(5, result);
    ASSERT_NE(screen->getWinDialog(), nullptr);
    ASSERT_NE(screen->getWinDialog()->getMedal(), nullptr) << "the gold medal shows on the board";
    EXPECT_TRUE(screen->getWinDialog()->getMedal()->isFrameDisplayed(
        platform::SpriteFrameCache::getInstance()->getSpriteFrameByName("mainlayer/goldmedal.png")));
    EXPECT_EQ(screen->getMode(), Screen::MODE_OUTCOME);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(writable.path()) / "medal.txt"));
    EXPECT_EQ(global.getCurrentLevel(), 2);
    step(60);
    screen->getWinDialog()->onNextLevel(nullptr);
    step();
    EXPECT_EQ(screen->getWinDialog(), nullptr);
    EXPECT_EQ(traced("battle-restart").size(), 1u);
    EXPECT_NE(traced("battle-restart").back().find("\"level\":2"), std::string::npos);
    step(kCountdownFrames + 1);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
}

TEST_F(LayerGamePlayTest, TheFinalWaveBannerSlidesIntoSightAndOut)
{
    startBattle();
    screen->lastWarePrompt();  // as the map calls it when the final wave begins
    platform::Sprite* banner = screen->getFinalWaveBanner();
    ASSERT_NE(banner, nullptr);
    platform::RefPtr<platform::Sprite> keep(banner);  // looked at after it has left the screen
    EXPECT_EQ(banner->getParent(), screen);
    ASSERT_NE(banner->getTexture(), nullptr);
    EXPECT_EQ(banner->getTexture()->getName(), "finalwave.png");
    const float x = screen->getVisibleCenter().x, top = screen->getVisibleOrigin().y;
    EXPECT_EQ(banner->getPosition(), platform::Vec2(x, top + 547)) << "it waits above the top edge";
    step(20);  // 0.3 s
    EXPECT_NEAR(banner->getPosition().y, top + 410, 1);
    step(46);  // it stays 0.8 s
    EXPECT_NEAR(banner->getPosition().y, top + 410, 1);
    step(60);  // and goes back up in 0.8 s
    EXPECT_EQ(screen->getFinalWaveBanner(), nullptr);
    EXPECT_EQ(banner->getParent(), nullptr) << "gone once out of sight";
}

TEST_F(LayerGamePlayTest, TheDesktopKeysActAsThePauseAndSpeedButtons)
{
    startBattle();
    screen->onSpeedKey();
    EXPECT_TRUE(screen->getTopMenu()->isDoubleSpeed());
    screen->onPauseKey();
    EXPECT_TRUE(mapPaused());
    EXPECT_FALSE(screen->getTopMenu()->isRunningLook());
    screen->onPauseKey();
    EXPECT_FALSE(mapPaused());
    screen->onSpeedKey();
    EXPECT_FALSE(screen->getTopMenu()->isDoubleSpeed());
}

TEST_F(LayerGamePlayTest, TheHelpHoldsTheBarAndTheMapUntilItCloses)
{
    startBattle();
    screen->createHelpLayer();
    // The help shares MODE_OVERLAY with the new-turret card. In this mode the speed and pause keys
    // are dropped whole: the bar's look, the global speed flag and the map must stay in step.
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    EXPECT_TRUE(mapPaused());
    // Speed and pause behind the help change nothing, the bar included.
    screen->onSpeedKey();
    screen->onPauseKey();
    EXPECT_FALSE(screen->getTopMenu()->isDoubleSpeed());
    EXPECT_TRUE(screen->getTopMenu()->isRunningLook());
    EXPECT_FALSE(GameGlobal::sharedGlobal().isSpeedable());
    // With the help open, back closes it and play goes on; it does not open the pause dialog as it
    // would during play.
    pressBack();
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(mapPaused());
}

// Two digits end where one does, so that "14/15" reads without a gap at the slash: the number
// steps left by one digit's advance (12 at scale 0.8, 9.6, rounded to 10).
TEST_F(LayerGamePlayTest, TheWaveCounterStepsLeftByADigitForTwoDigits)
{
    startBattle();
    LayerTopMenu* bar = screen->getTopMenu();
    bar->setLabelCurWave(9);
    const float nine = bar->getCurrentWaveNumber()->getPosition().x;
    bar->setLabelCurWave(10);
    EXPECT_EQ(bar->getCurrentWaveNumber()->getPosition().x, nine - 10);
}

}  // namespace
