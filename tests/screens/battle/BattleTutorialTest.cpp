// The tutorial on its own, with a host that only writes down what it was asked: each step holds
// and lets go of the battle through its host, waits for a battle that runs freely, keeps its own
// time behind a pause dialog, and keeps its marks across attempts.
#include "screens/battle/BattleTutorial.h"

#include "screens/support/MenuFixture.h"

#include "data/GameGlobal.h"
#include "platform/base/Ref.h"
#include "platform/scene/Layer.h"
#include "platform/sprites/Sprite.h"
#include "screens/battle/TutorialHost.h"

#include <string>
#include <vector>

namespace {

using testsupport::MenuFixture;

// Stands in for the battle screen: it answers from plain fields that a test may set by hand, and
// its enter and leave calls change those fields as well as being written down, so the tutorial
// sees the effect of its own requests.
class RecordingHost : public TutorialHost {
public:
    platform::Node* tutorialStage() override { return stage; }
    TivTMXTiledMap* tutorialMap() const override { return nullptr; }
    bool isPlayingFreely() const override { return playingFreely; }
    bool isTutorialOverlayShown() const override { return overlayShown; }
    bool isPausedOverTutorial() const override { return pausedOver; }
    void enterTutorialOverlay(bool holdBattle) override
    {
        // The word tells whether the battle was to be held; the two flags change the same way in
        // both cases.
        calls.push_back(holdBattle ? "hold" : "overlay");
        overlayShown = true;
        playingFreely = false;
    }
    void leaveTutorialOverlay() override
    {
        calls.push_back("release");
        overlayShown = false;
        playingFreely = true;
    }
    // Changes no flag, so a test has to set the state after the countdown itself.
    void countDownAfterTutorial() override { calls.push_back("countdown"); }
    float propButtonCentreX(int kind) const override { return 100.0f * static_cast<float>(kind); }
    float visibleBottom() const override { return 0; }

    platform::Node* stage = nullptr;
    bool playingFreely = false;
    bool overlayShown = false;
    bool pausedOver = false;
    std::vector<std::string> calls;
};

constexpr int kPropLabelTag = 250;

class BattleTutorialTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // Theme, level and the stored mark are set before loadFirstShowHelp reads them, so each
        // test begins with a tutorial not yet seen.
        GameGlobal::sharedGlobal().setCurrentTheme(1);
        GameGlobal::sharedGlobal().setCurrentLevel(1);
        BattleTutorial::saveFirstShowHelp(0);
        host.stage = platform::Layer::create();
        show(host.stage);
        tutorial.loadFirstShowHelp();
    }

    // Declared before the tutorial, which is constructed with it and is destroyed before it.
    RecordingHost host;
    // Kinds 1..5 left to right, so that the labels stand at 100 ... 500.
    BattleTutorial tutorial{host, {1, 2, 3, 4, 5}};
};

TEST_F(BattleTutorialTest, EachStepHoldsAndReleasesTheBattleThroughItsHost)
{
    ASSERT_TRUE(tutorial.opensBattle());
    tutorial.start();
    EXPECT_TRUE(tutorial.isBuildHintShown());
    ASSERT_NE(tutorial.getShadow(), nullptr);
    EXPECT_EQ(tutorial.getShadow()->getParent(), host.stage);
    EXPECT_TRUE(tutorial.isTapOpen());
    // Despite its name this is a step, not a question: it takes the shadow away, marks the upgrade
    // step done and asks for the countdown.
    tutorial.isUpgradeTurret();
    EXPECT_EQ(tutorial.getShadow(), nullptr);
    EXPECT_TRUE(tutorial.isUpgradeStepDone());

    // The recorded countdown left the overlay flag on; clearing it by hand leaves playingFreely as
    // the one thing that still holds the next hint back.
    host.overlayShown = false;
    tutorial.focusFire(0.5f);
    EXPECT_FALSE(tutorial.getIsFocusHintShown()) << "the battle does not run freely yet";
    host.playingFreely = true;
    tutorial.focusFire(0.5f);
    EXPECT_TRUE(tutorial.getIsFocusHintShown());
    step(40);
    EXPECT_NE(tutorial.getFinger(), nullptr) << "the hint comes after its delay, by the stage's actions";
    tutorial.removeFocusFireThings();
    // Without a map there is no obstacle to point at: the step is passed over.
    tutorial.focusFireForObstacle();
    EXPECT_FALSE(tutorial.getIsObstacleHintShown());
    EXPECT_TRUE(tutorial.getIsPropHintDue());
    tutorial.createPropHelp();
    // Label i has tag 250 + i and stands over kind i + 1: the first at x 100, the last, tag 254,
    // at 500.
    for (int i = 0; i < 5; ++i) {
        platform::Node* label = host.stage->getChildByTag(kPropLabelTag + i);
        ASSERT_NE(label, nullptr) << i;
        EXPECT_FLOAT_EQ(label->getPositionX(), 100.0f * static_cast<float>(i + 1)) << i;
    }
    // In order: start, the upgrade step, the focus hint, its removal, the prop hint. The focusFire
    // call made too early and the skipped obstacle step ask nothing of the host.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"overlay", "countdown", "hold", "release", "hold"}));
}

TEST_F(BattleTutorialTest, ThePropHintOutlastsAPauseOverItAndThenStoresTheTutorialAsSeen)
{
    // Bits 1 to 4 set, 30 in all; bits 0 and 5 stay clear.
    tutorial.takeMarks(1 << 1 | 1 << 2 | 1 << 3 | 1 << 4);  // the upgrade and obstacle steps behind
    host.playingFreely = true;
    tutorial.createPropHelp();
    ASSERT_NE(host.stage->getChildByTag(kPropLabelTag), nullptr);
    host.pausedOver = true;
    // Five times the 60 frames that are enough to end the hint once the pause is over.
    step(300);
    EXPECT_NE(host.stage->getChildByTag(kPropLabelTag), nullptr) << "its seconds stood still";
    EXPECT_EQ(BattleTutorial::readFirstShowHelp(), 0);
    host.pausedOver = false;
    step(60);
    EXPECT_EQ(host.stage->getChildByTag(kPropLabelTag), nullptr);
    EXPECT_EQ(BattleTutorial::readFirstShowHelp(), 1);
    EXPECT_EQ(tutorial.getFirstShowHelp(), 1);
    // The pause over the hint adds no second hold or release.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hold", "release"}));
}

TEST_F(BattleTutorialTest, EveryMixOfItsMarksComesBackAsItWasTaken)
{
    // All 64 mixes of six bits, each taken over the one before: going from 1 to 2 must give 2, not
    // 3, so old marks have to be cleared as well as new ones set.
    for (int marks = 0; marks < (1 << 6); ++marks) {
        tutorial.takeMarks(marks);
        EXPECT_EQ(tutorial.marks(), marks);
    }
}

}  // namespace
