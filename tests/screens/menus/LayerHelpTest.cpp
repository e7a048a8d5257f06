// The help: three tabs, each with its own pages and dots, the turret tab's six pages, and leaving
// to where it was opened from or back to the battle.
#include "screens/menus/LayerHelp.h"

#include "screens/support/MenuFixture.h"

#include "framework/TivScrollView.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

using testsupport::MenuFixture;

// Drives the help screen through swipes, taps, button handlers and the back key, then reads back
// its page, current tab, view visibility and scroll offsets. Each test opens the layer on the
// fixture's scene, acts on it and steps frames so that a slide can end before offsets are
// compared. Pages are 896 points wide, so page n rests at -896 * (n - 1). The battle test adds the
// layer to the running scene itself, because there the help must go without a scene change.
class LayerHelpTest : public MenuFixture {
protected:
    LayerHelp* open(int mode = 1)
    {
        LayerHelp* layer = LayerHelp::create(mode);
        show(layer);
        return layer;
    }
    // `times` swipes towards the next page (to the left), or back for negative counts.
    void turn(int times)
    {
        // Each swipe covers 200 points: 600 to 400 pages forward, 600 to 800 pages back.
        for (int i = 0; i < std::abs(times); ++i) swipe({600, 256}, {times > 0 ? 400.0f : 800.0f, 256});
        step(20);
    }
    static std::vector<bool> shown(LayerHelp* layer)
    {
        return {layer->getTabView(0)->isVisible(), layer->getTabView(1)->isVisible(),
                layer->getTabView(2)->isVisible()};
    }
};

TEST_F(LayerHelpTest, EachTabPagesWithinItsOwnRangeAndEveryTurnSlides)
{
    struct Case {
        int tab;
        int turns;
        int page;
    };
    // Six turns from page 1 stop at page 4, offset -2688, in either of the first two tabs; in the
    // turret tab five turns reach page 6, offset -4480, and nine go no further.
    for (const Case& c : {Case{0, -1, 1}, Case{0, 6, 4}, Case{1, 6, 4}, Case{2, 5, 6}, Case{2, 9, 6}}) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + ", " + std::to_string(c.turns) + " turns");
        LayerHelp* layer = open();
        if (c.tab == 1) layer->menuBack2(nullptr);
        if (c.tab == 2) layer->menuBack3(nullptr);
        // Counted after the tab switch, so that only sounds made by the turns are compared.
        const std::size_t slides = traced("sound").size();
        turn(c.turns);
        EXPECT_EQ(layer->getPage(), c.page);
        EXPECT_EQ(layer->getTabView(c.tab)->getContentOffset().x, -896.0f * (c.page - 1));
        // A turn against the end still slides (and sounds).
        EXPECT_EQ(traced("sound").size(), slides + std::abs(c.turns));
    }
}

// Each tab has a page of its own and opens on its first: after page 4 of the guide, the enemies'
// first swipe shows their page 2 (not 4). The turret tab's dots say where the player is (the other
// tabs' pictures carry theirs).
TEST_F(LayerHelpTest, EachTabKeepsItsOwnPageOpensOnItsFirstAndTheDotsFollow)
{
    auto currentDot = [](LayerHelp* layer) {
        int current = -1;
        const auto& dots = layer->getPageDots()->getChildren();
        for (std::size_t i = 0; i < dots.size(); ++i)
            if (dots.at(i)->getScale() > 1) current = static_cast<int>(i) + 1;
        return current;
    };
    LayerHelp* layer = open();
    EXPECT_EQ(layer->getPageDots()->getChildrenCount(), 0u) << "the guide's pictures have their dots";
    turn(3);
    ASSERT_EQ(layer->getPage(), 4);
    layer->menuBack2(nullptr);
    EXPECT_EQ(layer->getCurrentTab(), 1);
    EXPECT_EQ(shown(layer), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(layer->getPage(), 1);
    turn(1);
    EXPECT_EQ(layer->getPage(), 2);
    EXPECT_EQ(layer->getTabView(1)->getContentOffset().x, -896.0f);
    layer->menuBack3(nullptr);
    EXPECT_EQ(layer->getPageDots()->getChildrenCount(), 6u) << "the turret tab has six pages";
    EXPECT_EQ(currentDot(layer), 1);
    turn(2);
    EXPECT_EQ(currentDot(layer), 3);
    layer->menuBack1(nullptr);
    EXPECT_EQ(layer->getPage(), 1) << "the guide opens on its first page again";
    EXPECT_EQ(layer->getTabView(0)->getContentOffset().x, 0);
}

TEST_F(LayerHelpTest, ATapTurnsNoPage)
{
    LayerHelp* layer = open();
    tap({448, 256});
    swipe({448, 256}, {430, 256});  // 18 points: the strip follows the finger, no page turns
    EXPECT_EQ(layer->getPage(), 1);
    EXPECT_EQ(layer->getTabView(0)->getContentOffset().x, -18);
}

// The help returns where it was opened from: the main menu, or the theme select.
TEST_F(LayerHelpTest, HomeAndBackReturnWhereTheHelpWasOpened)
{
    const struct {
        int mode;
        const char* scene;
    } origins[] = {{1, "LayerWelcome"}, {LayerHelp::kModeThemeSelect, "LayerThemeSelect"}};
    for (const auto& origin : origins)
        for (bool key : {false, true}) {
            SCOPED_TRACE(std::string(origin.scene) + (key ? ", back key" : ", home button"));
            LayerHelp* layer = open(origin.mode);
            if (key)
                pressBack();
            else
                layer->menuBackMain(nullptr);
            EXPECT_EQ(runningSceneName(), origin.scene);
        }
}

TEST_F(LayerHelpTest, InABattleBackAsksTheBattleScreenToRemoveTheHelp)
{
    platform::Scene* battle = platform::Director::getInstance()->getRunningScene();
    LayerHelp* layer = LayerHelp::create(LayerHelp::kModeBattle);
    int removals = 0;
    // The callback takes the layer out of the scene itself; the help only asks for it. It has to
    // be set before the back key is pressed.
    layer->setRemoveHelpLayer([&] {
        ++removals;
        layer->removeFromParent();
    });
    battle->addChild(layer);
    step();
    pressBack();
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(platform::Director::getInstance()->getRunningScene(), battle) << "the battle goes on";
    EXPECT_EQ(battle->getChildrenCount(), 0u);
}

}  // namespace
