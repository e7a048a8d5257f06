// The map select: paging within the theme, the turret strip and arrows that follow the chosen
// map, starting an open map from a tap anywhere, and buying a collection map for 10 gold.
#include "screens/menus/LayerMapSelect.h"

#include "screens/support/MenuFixture.h"

#include "data/GameGlobal.h"
#include "framework/TivScrollView.h"
#include "platform/files/FileUtils.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/menus/SelectMapItem.h"
#include "screens/menus/TurretListSmall.h"

#include <filesystem>

namespace {

using testsupport::MenuFixture;

class LayerMapSelectTest : public MenuFixture {
protected:
    LayerMapSelect* open()
    {
        LayerMapSelect* layer = LayerMapSelect::create();
        show(layer);
        return layer;
    }
    // Pages forward (next map) `times` times with the right arrow.
    static void forward(LayerMapSelect* layer, int times)
    {
        for (int i = 0; i < times; ++i) layer->rightBtn(nullptr);
    }
    // The blinking messages of `frame` on the screen (z 600).
    static std::vector<platform::Sprite*> messagesOf(LayerMapSelect* layer, const std::string& frame)
    {
        std::vector<platform::Sprite*> found;
        platform::SpriteFrame* wanted = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        for (platform::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<platform::Sprite*>(child);
            if (sprite && child->getLocalZOrder() == 600 && sprite->getSpriteFrame() == wanted) found.push_back(sprite);
        }
        return found;
    }
    static int messages(LayerMapSelect* layer, const std::string& frame)
    {
        return static_cast<int>(messagesOf(layer, frame).size());
    }
    static platform::Node* lockOf(LayerMapSelect* layer, int map)
    {
        platform::Node* card = layer->getScrollView()->getContainer()->getChildByTag(map);
        return card ? card->getChildByTag(SelectMapItem::kLockTag) : nullptr;
    }
};

TEST_F(LayerMapSelectTest, PagingStaysWithinTheThemeAndTheArrowsFollow)
{
    struct Case {
        const char* what;
        int start;  // the current level when the screen opens
        int turns;  // positive: next maps; negative: previous maps
        int selected;
        bool nextArrow, previousArrow;
    };
    const Case cases[] = {
        {"back from the first map", 1, -1, 1, true, false},  {"one forward", 1, 1, 2, true, true},
        {"to the last map", 1, 19, 20, false, true},         {"past the last map", 1, 25, 20, false, true},
        {"opens on the current level", 7, 0, 7, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameGlobal::sharedGlobal().setCurrentLevel(c.start);
        LayerMapSelect* layer = open();
        if (c.turns > 0) forward(layer, c.turns);
        for (int i = 0; i < -c.turns; ++i) layer->leftBtn(nullptr);
        step(30);
        EXPECT_EQ(layer->getSelectedMap(), c.selected);
        EXPECT_EQ(layer->getScrollView()->getContentOffset().x, -896.0f * (c.selected - 1));
        // Each arrow points the way it pages.
        EXPECT_EQ(layer->getRightArrow()->isVisible(), c.nextArrow);
        EXPECT_EQ(layer->getLeftArrow()->isVisible(), c.previousArrow);
        // The current level moves only when a map starts.
        EXPECT_EQ(GameGlobal::sharedGlobal().getCurrentLevel(), c.start);
    }
}

TEST_F(LayerMapSelectTest, TheTurretStripShowsTheChosenMapsTurretsAndIsKeptAtTheLimits)
{
    LayerMapSelect* layer = open();
    GameGlobal& global = GameGlobal::sharedGlobal();
    auto icons = [&] { return layer->getTurretList()->getChildrenCount(); };
    EXPECT_EQ(icons(), global.getCurrentTurretList(1).size());
    forward(layer, 19);
    EXPECT_EQ(icons(), global.getCurrentTurretList(20).size());
    TurretListSmall* strip = layer->getTurretList();
    // Centred under the card, whatever the number of icons.
    const platform::Rect box = strip->getBoundingBox();
    EXPECT_EQ(box.getMidX(), 448);
    EXPECT_EQ(box.getMidY(), 105);
    EXPECT_EQ(strip->convertToWorldSpace({35, 35}).x, 448 - box.size.width / 2 + 35) << "the first icon's cell";
    forward(layer, 1);  // already on map 20
    EXPECT_EQ(layer->getTurretList(), strip);
    EXPECT_EQ(strip->getParent(), layer);
    layer->leftBtn(nullptr);
    EXPECT_NE(layer->getTurretList(), strip);
    EXPECT_EQ(strip->getParent(), nullptr) << "the old strip is left behind";
}

TEST_F(LayerMapSelectTest, TheOverlayAndTheLockShowOnClosedMapsOnlyAndThePlayCueOnOpenOnes)
{
    openMapsUpTo(2);
    LayerMapSelect* layer = open();
    forward(layer, 1);
    EXPECT_FALSE(layer->getOverlay()->isVisible()) << "map 2 is open";
    forward(layer, 1);
    EXPECT_TRUE(layer->getOverlay()->isVisible()) << "map 3 is closed";
    EXPECT_NE(lockOf(layer, 3), nullptr);
    EXPECT_EQ(lockOf(layer, 2), nullptr);
    // An open card says it can be played; a closed one has its lock instead.
    platform::Node* cards = layer->getScrollView()->getContainer();
    EXPECT_NE(cards->getChildByTag(2)->getChildByTag(SelectMapItem::kPlayCueTag), nullptr);
    EXPECT_EQ(cards->getChildByTag(3)->getChildByTag(SelectMapItem::kPlayCueTag), nullptr);
}

TEST_F(LayerMapSelectTest, ATapAnywhereStartsTheChosenOpenMap)
{
    openMapsUpTo(2);
    LayerMapSelect* layer = open();
    forward(layer, 1);
    step(20);
    tap({850, 150});  // far from the card and the buttons
    EXPECT_EQ(GameGlobal::sharedGlobal().getCurrentLevel(), 2);
    ASSERT_EQ(traced("map-start").size(), 1u);
    EXPECT_NE(traced("map-start")[0].find("\"theme\":1,\"map\":2"), std::string::npos);
    // The battle's scene is the battle screen's to name.
    EXPECT_NE(runningSceneName(), "LayerMapSelect");
}

TEST_F(LayerMapSelectTest, AClosedMapThatIsNotForSaleSaysToClearTheOneBefore)
{
    openMapsUpTo(15);
    setGold(50);
    struct Case {
        const char* what;
        int map;
    };
    for (const Case& c : {Case{"a closed normal map", 3}, Case{"a collection map after a closed one", 17}}) {
        SCOPED_TRACE(c.what);
        if (c.map == 3) {
            GameGlobal::sharedGlobal().loadSubjectTxt(true);  // asset default again: map 1 alone
            GameGlobal::sharedGlobal().initLastPassMap();
        }
        LayerMapSelect* layer = open();
        forward(layer, c.map - 1);
        layer->menuBegin();
        EXPECT_EQ(messages(layer, "unlockPrevious.png"), 1);
        EXPECT_EQ(messages(layer, "diamondsWarning.png"), 0);
        EXPECT_EQ(gold(), 50);
        EXPECT_FALSE(GameGlobal::sharedGlobal().isPassLevel(c.map));
        // Three blinks of two seconds, then it goes.
        step(6 * 60 + 2);
        EXPECT_EQ(messages(layer, "unlockPrevious.png"), 0);
    }
}

TEST_F(LayerMapSelectTest, ACollectionMapIsBoughtWithTenGoldAndRefusedWithNine)
{
    struct Case {
        int gold;
        bool bought;
        int goldAfter;
    };
    for (const Case& c : {Case{9, false, 9}, Case{10, true, 0}, Case{25, true, 15}}) {
        SCOPED_TRACE("gold " + std::to_string(c.gold));
        std::filesystem::remove(writable / "subject.txt");
        GameGlobal::sharedGlobal().loadSubjectTxt(true);
        GameGlobal::sharedGlobal().initLastPassMap();
        openMapsUpTo(15);
        setGold(c.gold);
        LayerMapSelect* layer = open();
        forward(layer, 15);
        ASSERT_EQ(layer->getSelectedMap(), 16);
        // The closed collection map's lock says what it costs.
        ASSERT_NE(lockOf(layer, 16), nullptr);
        EXPECT_NE(lockOf(layer, 16)->getChildByTag(SelectMapItem::kPriceTag), nullptr);
        EXPECT_EQ(lockOf(layer, 15), nullptr);
        EXPECT_TRUE(layer->getOverlay()->isVisible());
        layer->menuBegin();
        EXPECT_EQ(gold(), c.goldAfter);
        // An open map is not shown as closed, before the next page turn as after it.
        EXPECT_EQ(layer->getOverlay()->isVisible(), !c.bought);
        EXPECT_EQ(GameGlobal::sharedGlobal().isPassLevel(16), c.bought);
        EXPECT_FALSE(GameGlobal::sharedGlobal().isPassLevel(17));
        EXPECT_EQ(messages(layer, "diamondsWarning.png"), c.bought ? 0 : 1);
        EXPECT_EQ(messages(layer, "sellCollection.png"), c.bought ? 0 : 1);
        // The bought map is kept at once, beside the gold it cost.
        EXPECT_EQ(std::filesystem::exists(writable / "subject.txt"), c.bought);
        // The lock flies up and goes; a refused map keeps it.
        step(40);
        EXPECT_EQ(lockOf(layer, 16) == nullptr, c.bought);
        if (c.bought) {
            layer->menuBegin();  // a further tap starts the map
            EXPECT_EQ(GameGlobal::sharedGlobal().getCurrentLevel(), 16);
        }
    }
}

TEST_F(LayerMapSelectTest, TheMessagesOfARefusedPurchaseAlternate)
{
    openMapsUpTo(15);
    setGold(0);
    LayerMapSelect* layer = open();
    forward(layer, 15);
    layer->menuBegin();
    auto opacityOf = [&](const std::string& frame) {
        std::vector<platform::Sprite*> found = messagesOf(layer, frame);
        return found.size() == 1 ? int(found[0]->getOpacity()) : -1;
    };
    step(30);  // the warning is fully in, the hint waits its second
    EXPECT_GT(opacityOf("diamondsWarning.png"), 200);
    EXPECT_EQ(opacityOf("sellCollection.png"), 0);
    step(60);  // the warning has faded out, the hint is fading in
    EXPECT_LT(opacityOf("diamondsWarning.png"), 60);
    EXPECT_GT(opacityOf("sellCollection.png"), 200);
}

TEST_F(LayerMapSelectTest, HomeAndTheBackKeyLeadToTheThemeSelector)
{
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "home button");
        LayerMapSelect* layer = open();
        if (key)
            pressBack();
        else
            layer->menuBack(nullptr);
        EXPECT_EQ(runningSceneName(), "LayerThemeSelect");
    }
}

}  // namespace
