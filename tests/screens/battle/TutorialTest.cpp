// The first-time tutorial of theme 1, map 1, played by taps: the build step and its tap area, the
// upgrade that lets the countdown begin, focus fire on an enemy and on an obstacle, the prop hint
// that ends it and is stored, the controls it blocks, and a restart in the middle of it.
#include "screens/battle/LayerGamePlay.h"

#include "screens/support/BattleFixture.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
#include "screens/battle/LayerCountdown.h"
#include "screens/battle/LayerTopMenu.h"

#include <string>

namespace {

using testsupport::BattleFixture;
using Screen = LayerGamePlay;
using platform::Vec2;

// The build step's spot (the tile of column 5, row 2), the selector's one icon above it once
// opened there, and the upgrade button above the built turret.
const Vec2 kSpot{350, 160};
const Vec2 kIcon{357, 240};
const Vec2 kUpgrade{350, 240};
// The rock the obstacle hint points at.
const Vec2 kRock{480, 218};
constexpr int kFourSeconds = 240;

std::string pictureOf(const platform::Sprite* sprite)
{
    return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : "";
}

class TutorialTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        tutorialSeen = false;  // a new player
    }

    // A tap, then a few frames for the overlays' pop-in.
    void tapAndWait(Vec2 at)
    {
        tap(at);
        step(10);
    }
    // The build step as its hints ask: the spot, the icon, the turret, its upgrade button.
    void buildAndUpgrade()
    {
        tapAndWait(kSpot);
        tapAndWait(kIcon);
        tapAndWait(kSpot);
        tapAndWait(kUpgrade);
    }
    bool waveBegun(int wave) const
    {
        const std::string mark = "\"wave\":" + std::to_string(wave) + ",";
        for (const std::string& line : traced("wave_begun"))
            if (line.find(mark) != std::string::npos) return true;
        return false;
    }
    // Past the upgrade step and the countdown, up to the focus hint.
    void reachFocusHint()
    {
        openBattle();
        buildAndUpgrade();
        ASSERT_TRUE(stepUntil([this] { return screen->getIsFocusHintShown(); }, 2000));
        step(10);  // the hint comes up a tenth of a second after the map asks
    }
    Enemy* heldEnemy() const
    {
        for (Enemy* enemy : screen->getMap()->getEnemyArray())
            if (enemy->getStatus() == STATUS_LIVE) return enemy;
        return nullptr;
    }
    // Through the focus step, up to the obstacle hint of wave 2.
    void reachObstacleHint()
    {
        reachFocusHint();
        Enemy* enemy = heldEnemy();
        ASSERT_NE(enemy, nullptr);
        tapAndWait(enemy->getPosition());
        ASSERT_TRUE(stepUntil([this] { return screen->getIsObstacleHintShown(); }, 2000));
    }
    // Through the obstacle step, up to the prop hint.
    void reachPropHint()
    {
        reachObstacleHint();
        tapAndWait(kRock);
        ASSERT_TRUE(stepUntil([this] { return screen->getChildByTag(250) != nullptr; }, 2000));
    }
    int healCount() const { return Screen::getBloodNumber(); }
};

TEST_F(TutorialTest, TheBuildStepHoldsTheStartAndBlocksTheBarsAndKeys)
{
    setAllProps(1);
    openBattle();
    screen->getMap()->setSugarHP(9);  // hurt, so that only the held start can refuse the heal
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    EXPECT_EQ(screen->getCountdownLayer(), nullptr);
    EXPECT_TRUE(screen->isBuildHintShown());
    EXPECT_EQ(pictureOf(screen->getTutorialShadow()), "topmenu/shadowsbg1.png");
    EXPECT_EQ(pictureOf(screen->getTutorialText()), "topmenu/howtoplay1.png");
    ASSERT_NE(screen->getTutorialTarget(), nullptr);
    EXPECT_EQ(screen->getTutorialTarget()->getPosition(), Vec2(350, 160));
    ASSERT_NE(screen->getTopBarBlocker(), nullptr);
    EXPECT_TRUE(screen->getMap()->isPause());

    // The bar's buttons, the props and the back key do nothing; the battle never starts.
    tap({700, 486});  // pause
    tap({601, 487});  // speed
    tap({810, 486});  // help
    tap({307, 37});   // heal
    pressBack();
    step(900);
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    EXPECT_TRUE(screen->getTopMenu()->isRunningLook());
    EXPECT_FALSE(screen->getTopMenu()->isDoubleSpeed());
    EXPECT_EQ(screen->getChildByTag(Screen::kHelpTag), nullptr);
    EXPECT_EQ(screen->getPauseDialog(), nullptr);
    EXPECT_EQ(healCount(), 1);
    EXPECT_TRUE(traced("wave_begun").empty());
    EXPECT_TRUE(traced("enemy_spawned").empty());
}

TEST_F(TutorialTest, AFirstTapOutsideTheSpotDoesNothingAtAll)
{
    openBattle();
    const std::size_t sounds = traced("sound").size();
    // A free tile, the road, an obstacle and the spot's corners just outside.
    for (Vec2 at : {Vec2{160, 96}, Vec2{400, 290}, Vec2{480, 218}, Vec2{319, 160}, Vec2{386, 160}, Vec2{350, 129},
                    Vec2{350, 191}}) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        tap(at);
        EXPECT_TRUE(screen->getIsTapAreaExpected());
        EXPECT_FALSE(screen->getMap()->isSelectorShown());
        EXPECT_EQ(pictureOf(screen->getTutorialText()), "topmenu/howtoplay1.png");
    }
    EXPECT_EQ(traced("sound").size(), sounds) << "not even the map's refusal sound";
    // Inside the spot the selector opens and the finger moves to its icon.
    tap(kSpot);
    EXPECT_TRUE(screen->getMap()->isSelectorShown());
    EXPECT_FALSE(screen->getIsTapAreaExpected());
    // Its tip on the icon's right edge, the price under the icon left in view.
    EXPECT_EQ(screen->getTutorialFinger()->getPosition(), Vec2(398, 228));
    EXPECT_EQ(pictureOf(screen->getTutorialShadow()), "topmenu/shadowsbg2.png");
    EXPECT_EQ(pictureOf(screen->getTutorialText()), "topmenu/howtoplay2.png");
}

TEST_F(TutorialTest, EachTapOfTheBuildStepMovesTheHintOn)
{
    openBattle();
    struct Step {
        const char* what;
        Vec2 at;
        const char* shadow;
        const char* text;
        Vec2 textAt;
        bool expected;
    };
    const Step steps[] = {
        {"the spot opens the selector", kSpot, "topmenu/shadowsbg2.png", "topmenu/howtoplay2.png", {477, 335}, false},
        // Closing the selector without building: back to the start.
        {"a tap away closes it", {160, 96}, "topmenu/shadowsbg1.png", "topmenu/howtoplay1.png", {448, 289}, true},
        {"the spot again", kSpot, "topmenu/shadowsbg2.png", "topmenu/howtoplay2.png", {477, 335}, false},
        {"the icon builds", kIcon, "topmenu/shadowsbg1.png", "topmenu/howtoplay3.png", {430, 289}, true},
        {"the turret opens its panel", kSpot, "topmenu/shadowsbg2.png", "topmenu/howtoplay3.png", {477, 365}, false},
        {"a tap away closes it", {160, 96}, "topmenu/shadowsbg1.png", "topmenu/howtoplay3.png", {430, 289}, true},
        {"the turret again", kSpot, "topmenu/shadowsbg2.png", "topmenu/howtoplay3.png", {477, 365}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        tapAndWait(s.at);
        EXPECT_TRUE(screen->isBuildHintShown());
        EXPECT_EQ(pictureOf(screen->getTutorialShadow()), s.shadow);
        EXPECT_EQ(pictureOf(screen->getTutorialText()), s.text);
        EXPECT_EQ(screen->getTutorialText()->getPosition(), s.textAt);
        EXPECT_EQ(screen->getIsTapAreaExpected(), s.expected);
    }
    EXPECT_EQ(screen->getMap()->getTurretArray().size(), 1u);
    EXPECT_EQ(screen->getTutorialFinger()->getPosition(), Vec2(384, 220)) << "on the upgrade button";
}

TEST_F(TutorialTest, BuildingAndUpgradingStartsTheCountdownAndThenTheBattle)
{
    openBattle();
    buildAndUpgrade();
    EXPECT_EQ(screen->getMap()->getTurretLevel(), TURRET_LV2);
    EXPECT_FALSE(screen->isBuildHintShown());
    EXPECT_TRUE(screen->isUpgradeStepDone());
    EXPECT_EQ(screen->getTutorialShadow(), nullptr);
    EXPECT_EQ(screen->getTutorialTarget(), nullptr);
    EXPECT_EQ(screen->getTutorialFinger(), nullptr);
    EXPECT_EQ(screen->getTutorialText(), nullptr);
    EXPECT_EQ(screen->getTopBarBlocker(), nullptr);
    ASSERT_NE(screen->getCountdownLayer(), nullptr);
    EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
    step(kCountdownFrames);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    // The start sign's cycles now run on to the battle's start.
    EXPECT_TRUE(stepUntil([this] { return waveBegun(1); }, 600));
}

TEST_F(TutorialTest, TheFocusHintHoldsTheBattleUntilAnEnemyIsTapped)
{
    reachFocusHint();
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    EXPECT_EQ(pictureOf(screen->getTutorialShadow()), "topmenu/shadowsbg3.png");
    EXPECT_EQ(pictureOf(screen->getTutorialText()), "topmenu/howtoplay5.png");
    ASSERT_NE(screen->getTopBarBlocker(), nullptr);
    Enemy* enemy = heldEnemy();
    ASSERT_NE(enemy, nullptr);
    const Vec2 heldAt = enemy->getPosition();
    step(600);
    EXPECT_EQ(enemy->getPosition(), heldAt) << "a player who never taps keeps the battle held";
    EXPECT_TRUE(screen->getIsFocusHintShown());

    // A tap on the road that hits no enemy is refused with the fault sound; the hint stays.
    const std::size_t sounds = traced("sound").size();
    tapAndWait({560, 290});
    bool fault = false;
    for (std::size_t i = sounds; i < traced("sound").size(); ++i)
        fault = fault || traced("sound")[i].find("selectfault") != std::string::npos;
    EXPECT_TRUE(fault);
    EXPECT_TRUE(screen->getIsFocusHintShown());
    EXPECT_TRUE(screen->getMap()->isPause());

    tapAndWait(enemy->getPosition());
    EXPECT_FALSE(screen->getIsFocusHintShown());
    EXPECT_EQ(screen->getMap()->getFocusEnemy(), enemy);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(screen->getMap()->isPause());
    EXPECT_EQ(screen->getTutorialShadow(), nullptr);
    EXPECT_EQ(screen->getTopBarBlocker(), nullptr);
}

TEST_F(TutorialTest, TheObstacleHintWaitsForATapOnAnObstacle)
{
    reachObstacleHint();
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    EXPECT_TRUE(screen->getMap()->isPause());
    EXPECT_EQ(pictureOf(screen->getTutorialShadow()), "topmenu/shadowsbg4.png");
    EXPECT_EQ(pictureOf(screen->getTutorialText()), "topmenu/howtoplay6.png");
    tapAndWait({160, 96});  // a free tile: its selector opens, the hint stays
    EXPECT_TRUE(screen->getIsObstacleHintShown());
    tapAndWait({160, 96});
    tapAndWait(kRock);
    EXPECT_FALSE(screen->getIsObstacleHintShown());
    EXPECT_TRUE(screen->getIsPropHintDue());
    EXPECT_NE(screen->getMap()->getFocusObstacle(), nullptr);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(screen->getMap()->isPause());
}

// Only a tap on an obstacle ends the obstacle step: with every obstacle cleared in wave 1 it is
// left out, and the tutorial goes on to its prop hint.
TEST_F(TutorialTest, TheObstacleStepIsLeftOutWhenNoObstacleStands)
{
    reachFocusHint();
    Enemy* enemy = heldEnemy();
    ASSERT_NE(enemy, nullptr);
    tapAndWait(enemy->getPosition());
    for (Obstacle* obstacle : screen->getMap()->getObstacleArray()) obstacle->destroy();
    ASSERT_TRUE(stepUntil([this] { return waveBegun(2); }, 3000));
    step(120);
    EXPECT_FALSE(screen->getIsObstacleHintShown());
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(screen->getMap()->isPause()) << "the battle is not held";
    EXPECT_TRUE(stepUntil([this] { return screen->getChildByTag(250) != nullptr; }, 3000)) << "the prop hint comes";
}

TEST_F(TutorialTest, ThePropHintClosesByItselfAfterFourSecondsAndIsStored)
{
    setAllProps(1);
    reachPropHint();
    EXPECT_EQ(BattleTutorial::readFirstShowHelp(), 0);
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    EXPECT_EQ(pictureOf(screen->getTutorialShadow()), "topmenu/shadowsbg5.png");
    for (int tag = 250; tag <= 254; ++tag) {
        auto* label = static_cast<platform::Sprite*>(screen->getChildByTag(tag));
        ASSERT_NE(label, nullptr) << tag;
        EXPECT_EQ(pictureOf(label), "topmenu/howtoplay" + std::to_string(tag - 243) + ".png");
    }
    // Each label stands centred over its own button: attack speed, heal, freeze, tornado, bomb.
    const int kinds[] = {Screen::PROP_ATTACK_SPEED, Screen::PROP_HEAL, Screen::PROP_FREEZE, Screen::PROP_TORNADO,
                         Screen::PROP_BOMB};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(screen->getChildByTag(250 + i)->getPositionX(), Screen::propButtonX(kinds[i])) << i;
    // The step says how the tornado and the bomb are used, by a drag or by two taps.
    ASSERT_NE(screen->getChildByTag(255), nullptr);
    bool saysTap = false;
    for (platform::Node* child : screen->getChildByTag(255)->getChildren())
        if (auto* text = dynamic_cast<platform::Label*>(child))
            saysTap = text->getString().find("tap it, then the road") != std::string::npos;
    EXPECT_TRUE(saysTap);
    screen->getMap()->setSugarHP(9);  // hurt, so that only the hint can refuse the heal
    tap({307, 37});                   // the props wait too
    EXPECT_EQ(healCount(), 1);
    step(kFourSeconds - 20);
    EXPECT_EQ(screen->getMode(), Screen::MODE_OVERLAY);
    EXPECT_TRUE(screen->getMap()->isPause());
    step(20);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_FALSE(screen->getMap()->isPause());
    for (int tag = 250; tag <= 255; ++tag) EXPECT_EQ(screen->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(screen->getTutorialShadow(), nullptr);
    EXPECT_EQ(BattleTutorial::readFirstShowHelp(), 1);
    EXPECT_EQ(screen->getFirstShowHelp(), 1);

    // The tutorial is over: the next battle on this map starts with its countdown.
    tap({755, 486});
    step(40);
    screen->onReStart(1);
    EXPECT_NE(screen->getCountdownLayer(), nullptr);
    openBattle();
    EXPECT_NE(screen->getCountdownLayer(), nullptr);
    EXPECT_FALSE(screen->isBuildHintShown());
}

TEST_F(TutorialTest, ARestartAfterTheFocusStepStillStartsAndKeepsTheHintsToCome)
{
    reachObstacleHint();
    tapAndWait(kRock);
    ASSERT_TRUE(screen->getIsPropHintDue());
    // The focus step is past, so the map's hold of the start waits for no upgrade step.
    tap({755, 486});  // the menu button opens the pause dialog
    step(40);
    ASSERT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    const std::size_t spawned = traced("enemy_spawned").size();
    screen->onReStart(1);
    ASSERT_NE(screen->getCountdownLayer(), nullptr);
    step(kCountdownFrames);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_TRUE(stepUntil([&] { return traced("enemy_spawned").size() > spawned; }, 900)) << "the new attempt starts";
    EXPECT_FALSE(screen->getIsFocusHintShown()) << "the focus hint is not shown twice";
    // The prop hint still due comes in wave 2 of the new attempt.
    EXPECT_TRUE(stepUntil([this] { return screen->getChildByTag(250) != nullptr; }, 3000));
    EXPECT_FALSE(screen->getIsObstacleHintShown()) << "the obstacle hint is shown once per screen";
}

TEST_F(TutorialTest, ARestartBeforeTheFocusStepShowsItInTheNewAttempt)
{
    openBattle();
    buildAndUpgrade();
    step(kCountdownFrames);
    tap({755, 486});
    step(40);
    ASSERT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    screen->onReStart(1);
    step(kCountdownFrames);
    EXPECT_TRUE(stepUntil([this] { return screen->getIsFocusHintShown(); }, 2000));
}

TEST_F(TutorialTest, OnlyTheFirstMapOfANewPlayerHasIt)
{
    struct Case {
        const char* what;
        int level;
        int firstShowHelp;
    };
    const Case cases[] = {{"map 2 of a new player", 2, 0}, {"map 1, tutorial seen", 1, 1}};
    openMapsUpTo(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorialSeen = c.firstShowHelp == 1;
        openBattle(1, c.level);
        EXPECT_NE(screen->getCountdownLayer(), nullptr);
        EXPECT_FALSE(screen->isBuildHintShown());
        EXPECT_EQ(screen->getTutorialShadow(), nullptr);
        EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
    }
}

}  // namespace
