// Targeted touches: priority, claiming on begin, swallowing, and handlers leaving mid-touch.
#include "platform/input/InputQueue.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class LoggingHandler : public TouchHandler {
public:
    LoggingHandler(std::vector<std::string>& log, std::string name, bool claims)
        : log_(log), name_(std::move(name)), claims_(claims)
    {
    }
    bool onTouchBegan(Touch&) override
    {
        log_.push_back(name_ + " began");
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch& touch) override
    {
        log_.push_back(name_ + " moved " + std::to_string(int(touch.getLocation().x)));
    }
    void onTouchEnded(Touch&) override { log_.push_back(name_ + " ended"); }
    void onTouchCancelled(Touch&) override { log_.push_back(name_ + " cancelled"); }

    std::function<void()> onBegan;

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool claims_;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    void TearDown() override { Director::reset(); }
    TouchDispatcher& dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
    std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, LowerPriorityNumbersAreAskedFirstAndTiesByArrival)
{
    LoggingHandler late(log, "late", false), first(log, "first", false), second(log, "second", false);
    dispatcher().addTargetedHandler(&late, 10, false);
    dispatcher().addTargetedHandler(&first, -5, false);
    dispatcher().addTargetedHandler(&second, -5, false);
    dispatcher().touchBegan(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "second began", "late began"}));
}

TEST_F(TouchDispatcherTest, OnlyClaimersHearTheRestOfTheTouch)
{
    LoggingHandler claimer(log, "claimer", true), passer(log, "passer", false);
    dispatcher().addTargetedHandler(&claimer, 0, false);
    dispatcher().addTargetedHandler(&passer, 1, false);
    dispatcher().touchBegan(0, {1, 1});
    dispatcher().touchMoved(0, {5, 1});
    dispatcher().touchEnded(0, {9, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"claimer began", "passer began", "claimer moved 5", "claimer ended"}));
}

TEST_F(TouchDispatcherTest, ASwallowingClaimHidesTheTouchFromLaterHandlers)
{
    LoggingHandler swallower(log, "swallower", true), behind(log, "behind", true), declining(log, "declining", false);
    dispatcher().addTargetedHandler(&declining, -1, true);  // swallows only what it claims
    dispatcher().addTargetedHandler(&swallower, 0, true);
    dispatcher().addTargetedHandler(&behind, 1, false);
    dispatcher().touchBegan(0, {1, 1});
    dispatcher().touchEnded(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"declining began", "swallower began", "swallower ended"}));
}

TEST_F(TouchDispatcherTest, AHandlerRemovedDuringATouchHearsNothingMore)
{
    LoggingHandler remover(log, "remover", true), victim(log, "victim", true);
    remover.onBegan = [&] { dispatcher().removeHandler(&victim); };
    dispatcher().addTargetedHandler(&remover, 0, false);
    dispatcher().addTargetedHandler(&victim, 1, false);
    dispatcher().touchBegan(0, {1, 1});
    dispatcher().touchEnded(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"remover began", "remover ended"}));
}

TEST_F(TouchDispatcherTest, CancellingTellsEveryClaimer)
{
    LoggingHandler a(log, "a", true), b(log, "b", true);
    dispatcher().addTargetedHandler(&a, 0, false);
    dispatcher().addTargetedHandler(&b, 0, false);
    dispatcher().touchBegan(0, {1, 1});
    log.clear();
    dispatcher().cancelAllTouches();
    dispatcher().touchEnded(0, {1, 1});  // already over: nobody hears it
    EXPECT_EQ(log, (std::vector<std::string>{"a cancelled", "b cancelled"}));
}

TEST_F(TouchDispatcherTest, QueuedInputWaitsForTheNextFrame)
{
    Director::getInstance()->runWithScene(Scene::create());
    LoggingHandler handler(log, "h", true);
    dispatcher().addTargetedHandler(&handler, 0, false);
    Director::getInstance()->getInputQueue().tap({3, 3});
    EXPECT_TRUE(log.empty());
    Director::getInstance()->step();
    EXPECT_EQ(log, (std::vector<std::string>{"h began", "h ended"}));
}

class KeyLogger : public KeypadHandler {
public:
    KeyLogger(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void keyBackClicked() override
    {
        log_.push_back(name_ + " back");
        if (onBack) onBack();
    }
    void keyMenuClicked() override { log_.push_back(name_ + " menu"); }
    std::function<void()> onBack;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(TouchDispatcherTest, EveryKeyHandlerHearsTheKeyUnlessRemovedBeforeItsTurn)
{
    KeypadDispatcher& keys = Director::getInstance()->getKeypadDispatcher();
    KeyLogger a(log, "a"), b(log, "b"), c(log, "c");
    keys.addHandler(&a);
    keys.addHandler(&b);
    keys.addHandler(&c);
    a.onBack = [&] { keys.removeHandler(&b); };
    keys.dispatch(Key::BACK);
    keys.dispatch(Key::MENU);
    EXPECT_EQ(log, (std::vector<std::string>{"a back", "c back", "a menu", "c menu"}));
}

class MenuTest : public TouchDispatcherTest {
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
    LoggingHandler game(log, "game", true);
    dispatcher().addTargetedHandler(&game, 0, false);
    dispatcher().touchBegan(0, {200, 200});
    dispatcher().touchEnded(0, {200, 200});
    dispatcher().touchBegan(1, {10, 10});  // beside the item: the game gets it
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(log, std::vector<std::string>{"game began"});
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

}  // namespace
