// Menus: press and release on an item, priority over the game's handlers, which of overlapping
// items takes a tap, and items shown through a scroll view.
#include "platform/ui/Menu.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/MenuItemSprite.h"
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace platform;

namespace {

class ClaimingHandler : public TouchHandler {
public:
    bool onTouchBegan(Touch&) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Node* face = Node::create();
        face->setContentSize({100, 50});
        item = MenuItemSprite::create(face, nullptr, [this](Node*) { ++activations; });
        Menu* menu = Menu::create({item});
        menu->setPosition(200, 200);  // the item spans 150..250 × 175..225
        scene->addChild(menu);
    }
    void TearDown() override
    {
        Director::reset();
        AutoreleasePool::shared().drain();
    }
    static TouchDispatcher& dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
    static void tap(Vec2 at, int id = 0)
    {
        dispatcher().touchBegan(id, at);
        dispatcher().touchEnded(id, at);
    }

    Scene* scene = nullptr;
    MenuItem* item = nullptr;
    int activations = 0;
};

TEST_F(MenuTest, ReleaseOnTheItemActivatesIt)
{
    dispatcher().touchBegan(0, {160, 180});
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(activations, 0);
    dispatcher().touchEnded(0, {240, 220});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, SlidingOffBeforeReleaseDoesNotActivate)
{
    dispatcher().touchBegan(0, {160, 180});
    dispatcher().touchMoved(0, {400, 400});
    EXPECT_FALSE(item->isSelected());
    dispatcher().touchEnded(0, {400, 400});
    dispatcher().touchBegan(1, {160, 180});
    dispatcher().touchEnded(1, {400, 400});  // no move reported in between
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTest, MenusTakeTouchesBeforeTheGameAndSwallowThem)
{
    ClaimingHandler game;
    dispatcher().addTargetedHandler(&game, 0, false);
    dispatcher().touchBegan(0, {200, 200});
    dispatcher().touchEnded(0, {200, 200});
    dispatcher().touchBegan(1, {10, 10});  // beside the item: the game gets it
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(game.began, 1);
}

TEST_F(MenuTest, DisabledOrHiddenItemsIgnoreTouches)
{
    item->setEnabled(false);
    dispatcher().touchBegan(0, {200, 200});
    dispatcher().touchEnded(0, {200, 200});
    item->setEnabled(true);
    item->getParent()->setVisible(false);
    dispatcher().touchBegan(1, {200, 200});
    dispatcher().touchEnded(1, {200, 200});
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTest, AMenuLeavingTheStageStopsListening)
{
    item->getParent()->removeFromParent();
    dispatcher().touchBegan(0, {200, 200});
    dispatcher().touchEnded(0, {200, 200});
    EXPECT_EQ(activations, 0);
}

// Two items on the same spot: the one drawn on top takes the tap, whether a frame was drawn or not.
struct OverlapCase {
    const char* name;
    int firstZ, secondZ;
    bool reorderFirst;  // after both were added, to `reorderedZ`
    int reorderedZ;
    const char* onTop;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class OverlappingItems : public MenuTest, public ::testing::WithParamInterface<std::tuple<OverlapCase, bool>> {};

TEST_P(OverlappingItems, TheItemDrawnOnTopTakesTheTap)
{
    const auto& [c, drawFirst] = GetParam();
    std::string pressed;
    auto makeItem = [&](const char* name) {
        MenuItem* made = MenuItem::create([&pressed, name](Node*) { pressed = name; });
        made->setContentSize({80, 80});
        made->setPosition(100, 100);
        return made;
    };
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    MenuItem* first = makeItem("first");
    menu->addChild(first, c.firstZ);
    menu->addChild(makeItem("second"), c.secondZ);
    if (c.reorderFirst) menu->reorderChild(first, c.reorderedZ);
    scene->addChild(menu);
    if (drawFirst) renderOffscreen(scene, 896, 512);
    tap({100, 100});
    EXPECT_EQ(pressed, c.onTop);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OverlappingItems,
    ::testing::Combine(::testing::Values(OverlapCase{"EqualZLaterOnTop", 0, 0, false, 0, "second"},
                                         OverlapCase{"HigherZFirstOnTop", 5, 0, false, 0, "first"},
                                         OverlapCase{"ReorderedBehindItsNewEqual", 0, 0, true, 0, "first"},
                                         OverlapCase{"ReorderedBelow", 3, 1, true, -2, "second"}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Drawn" : "NotDrawn");
    });

TEST_F(MenuTest, AlignmentLaysItemsOutInDrawingOrderWhetherOrNotAFrameWasDrawn)
{
    for (bool drawFirst : {false, true}) {
        Menu* menu = Menu::create();
        MenuItem* wide = MenuItem::create();
        wide->setContentSize({100, 20});
        MenuItem* narrow = MenuItem::create();
        narrow->setContentSize({50, 20});
        menu->addChild(wide, 1);
        menu->addChild(narrow, 0);  // drawn first, so laid out first
        scene->addChild(menu);
        if (drawFirst) renderOffscreen(scene, 896, 512);
        menu->alignItemsHorizontallyWithPadding(10);  // 160 wide in all, from −80
        EXPECT_FLOAT_EQ(narrow->getPositionX(), -55) << "drawn " << drawFirst;
        EXPECT_FLOAT_EQ(wide->getPositionX(), 30) << "drawn " << drawFirst;
        menu->removeFromParent();
    }
}

// A menu inside a scroll view: a 400 × 200 view at (100, 50) over a strip twice as wide, with one
// item on each page.
class MenuInAScrollView : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        Layer* strip = Layer::create();
        strip->setContentSize({800, 200});
        Menu* menu = Menu::create();
        menu->setPosition(0, 0);
        for (int page = 0; page < 2; ++page) {
            MenuItem* button = MenuItem::create([this, page](Node*) { pressed.push_back(page); });
            button->setContentSize({100, 100});
            button->setPosition(200 + 400 * page, 100);  // the middle of each page
            menu->addChild(button);
        }
        strip->addChild(menu);
        view = ScrollView::create({400, 200}, strip);
        view->setPosition(100, 50);
        view->setTouchEnabled(false);
        scene->addChild(view);
    }
    ScrollView* view = nullptr;
    std::vector<int> pressed;
};

TEST_F(MenuInAScrollView, ItemsOutsideTheViewCannotBePressedAtTheirHiddenPlace)
{
    tap({300, 150});  // page 0's item, shown
    tap({700, 150});  // page 1's item, hidden to the right of the view
    EXPECT_EQ(pressed, std::vector<int>{0});
    view->setContentOffset({-400, 0});
    tap({700, 150});  // hidden place of nothing now
    tap({300, 150});  // page 1's item, scrolled into view
    tap({-100, 150});
    EXPECT_EQ(pressed, (std::vector<int>{0, 1}));
}

TEST_F(MenuInAScrollView, AnItemHalfOutOfTheViewTakesTapsOnlyOnItsShownHalf)
{
    // Page 0's item spans 50..150 across the view's left edge at 100, page 1's 450..550 across its
    // right edge at 500.
    view->setContentOffset({-200, 0});
    for (float x : {80.0f, 120.0f, 480.0f, 520.0f}) tap({x, 150});
    EXPECT_EQ(pressed, (std::vector<int>{0, 1}));
}

}  // namespace
