// The battle screen laid out as a player sees it: the bars at the visible edges and their buttons
// on screen whatever the phone crops, the counts on their buttons, an empty prop showing only its
// plus, the upgrade panel's buttons never on the bars, and the result boards on the screen.
#include "screens/battle/LayerGamePlay.h"

#include "screens/support/BattleFixture.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/turrets/TurretBase.h"
#include "data/GameGlobal.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/LayerGameFailed.h"
#include "screens/battle/LayerGameWin.h"
#include "screens/battle/LayerTopMenu.h"
#include "screens/battle/TurretUpgrade.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::Rect;
using platform::Size;
using platform::Vec2;
using testsupport::BattleFixture;
using Screen = LayerGamePlay;

// The node's rectangle on the screen (none of these is turned).
Rect worldBox(const platform::Node* node)
{
    const Vec2 a = node->convertToWorldSpace({0, 0});
    const Vec2 b = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Whether `box` lies in `area`; a button's picture keeps two clear pixels round its outline, and
// these may leave the area.
bool inside(const Rect& box, const Rect& area)
{
    constexpr float kClearMargin = 2;
    return box.getMinX() >= area.getMinX() - kClearMargin && box.getMaxX() <= area.getMaxX() + kClearMargin &&
           box.getMinY() >= area.getMinY() - kClearMargin && box.getMaxY() <= area.getMaxY() + kClearMargin;
}

std::string where(const Rect& box)
{
    return "(" + std::to_string(int(box.getMinX())) + "," + std::to_string(int(box.getMinY())) + ")-(" +
           std::to_string(int(box.getMaxX())) + "," + std::to_string(int(box.getMaxY())) + ")";
}

void collectItems(platform::Node* node, std::vector<platform::MenuItem*>& items)
{
    if (!node->isVisible()) return;
    if (auto* item = dynamic_cast<platform::MenuItem*>(node)) items.push_back(item);
    for (platform::Node* child : node->getChildren()) collectItems(child, items);
}

class BattleLayoutPicturesTest : public BattleFixture {
protected:
    void useScreen(Size size)
    {
        platform::Director* director = platform::Director::getInstance();
        director->setDesignResolution({896, 512}, size.width / size.height >= 1.5f ? platform::FitPolicy::NO_BORDER
                                                                                   : platform::FitPolicy::SHOW_ALL);
        director->setScreenSize(size);
    }
    static Rect visibleArea()
    {
        const platform::Director* director = platform::Director::getInstance();
        return Rect(director->getVisibleOrigin(), director->getVisibleSize());
    }
    // The top of the prop bar: the highest of the bar's pictures and buttons that are on screen.
    float propBarTop() const
    {
        float top = 0;
        for (platform::Node* child : screen->getBottomMenu()->getChildren()) {
            std::vector<platform::Node*> parts = {child};
            for (platform::Node* inner : child->getChildren()) parts.push_back(inner);  // menus hold items
            for (platform::Node* part : parts) {
                // A menu spans the screen; its items are the buttons.
                if (!part->isVisible() || part->getContentSize().width <= 0 || dynamic_cast<platform::Menu*>(part))
                    continue;
                const Rect box = worldBox(part);
                if (box.getMaxX() > 0) top = std::max(top, box.getMaxY());
            }
        }
        return top;
    }
};

// Phones crop the design area's top and bottom (19.5:9, 16:9) or show it whole (4:3).
const Size kPhoneScreens[] = {{896, 512}, {2340, 1080}, {1920, 1080}, {1024, 768}};

TEST_F(BattleLayoutPicturesTest, TheBarsHangFromTheVisibleEdgesWithEveryButtonOnScreen)
{
    for (Size size : kPhoneScreens) {
        SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
        useScreen(size);
        setAllProps(3);
        startBattle();
        const Rect visible = visibleArea();
        std::vector<platform::MenuItem*> items;
        collectItems(screen->getTopMenu(), items);
        collectItems(screen->getBottomMenu(), items);
        for (platform::MenuItem* item : items) {
            const Rect box = item->worldRect();
            if (box.getMaxX() < 0) continue;  // parked off screen on purpose (buy buttons, x2 speed)
            EXPECT_TRUE(inside(box, visible)) << where(box) << " outside " << where(visible);
        }
        // The top bar's strip reaches the visible top; the normal-speed button stands on it.
        const Rect speed = screen->getTopMenu()->getNormalSpeedButton()->worldRect();
        EXPECT_GT(speed.getMaxY(), visible.getMaxY() - 40) << where(speed);
        // Each count stands on its own button, not below it.
        for (int kind = 1; kind <= 5; ++kind) {
            const Vec2 count = screen->getPropCountNumber(kind)->convertToWorldSpace({0, 0});
            EXPECT_GT(count.y, visible.getMinY() + 30) << "kind " << kind;
            EXPECT_LT(count.y, visible.getMinY() + 70) << "kind " << kind;
        }
    }
}

TEST_F(BattleLayoutPicturesTest, AnEmptyPropShowsItsDimmedPictureUnderThePlusAlone)
{
    setAllProps(1);
    Screen::saveFreezeNumber(0);
    startBattle();
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        const bool empty = kind == Screen::PROP_FREEZE;
        EXPECT_EQ(screen->getPropCountNumber(kind)->isVisible(), !empty);
        EXPECT_EQ(screen->getBuyButton(kind)->getPosition().x > 0, empty);
    }
    // A freeze from a gift box brings its count back and its picture out of the shade.
    screen->createPropBox(Screen::PROP_FREEZE, {400, 300});
    step(30);
    screen->createPropByOpenBox(nullptr);
    step(60 + 30);
    ASSERT_EQ(Screen::getFreezeNumber(), 1);
    EXPECT_TRUE(screen->getPropCountNumber(Screen::PROP_FREEZE)->isVisible());
    EXPECT_LT(screen->getBuyButton(Screen::PROP_FREEZE)->getPosition().x, 0);
    // Spending the last heal (on a hurt crop: a whole one refuses it) shades it.
    screen->getMap()->setSugarHP(9);
    screen->addBlood(nullptr);
    EXPECT_FALSE(screen->getPropCountNumber(Screen::PROP_HEAL)->isVisible());
}

TEST_F(BattleLayoutPicturesTest, ThePanelsButtonsNeverLieOnThePropBarOnAnyTile)
{
    for (Size size : {Size(896, 512), Size(2340, 1080)}) {
        SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
        useScreen(size);
        startBattle();
        TivTMXTiledMap* map = screen->getMap();
        TivTMXTiledMap::_currentCoinNum = 5000;
        const TurretType type = GameGlobal::sharedGlobal().getCurrentTurretList().front();
        TurretBase* turret = nullptr;
        for (int column = 0; column < TivTMXTiledMap::kBorderColumn && !turret; ++column)
            for (int row = 2; row < 6 && !turret; ++row)
                turret = map->attemptPutTurret({column * 64.0f + 32, row * 64.0f + 32}, type);
        ASSERT_NE(turret, nullptr);
        auto* panel = dynamic_cast<TurretUpgrade*>(map->getTurretUpgrade());
        ASSERT_NE(panel, nullptr);
        const float barTop = propBarTop();
        const Rect visible = visibleArea();
        for (int column = 0; column <= TivTMXTiledMap::kBorderColumn; ++column) {
            for (int row = 0; row <= 6; ++row) {
                const Vec2 centre(column * 64.0f + 32, row * 64.0f + 32);
                // Tiles under the prop bar cannot be touched on this screen.
                if (map->convertToWorldSpace(centre).y < barTop) continue;
                map->showTurretUpgrade(centre, turret);
                step(8);  // the panel has grown to its full size
                for (const platform::Sprite* button : {panel->getUpgradeSprite(), panel->getSellSprite()}) {
                    const Rect box = worldBox(button);
                    EXPECT_GE(box.getMinY(), barTop) << "tile " << column << "," << row << ": " << where(box);
                    EXPECT_GE(box.getMinX(), visible.getMinX()) << "tile " << column << "," << row;
                    EXPECT_LE(box.getMaxX(), visible.getMaxX()) << "tile " << column << "," << row;
                }
                map->hideTurretUpgrade();
                step(8);
            }
        }
    }
}

TEST_F(BattleLayoutPicturesTest, TheResultBoardsStandOnTheScreenWithTheirButtonsOnThem)
{
    for (Size size : kPhoneScreens) {
        SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
        useScreen(size);
        startBattle();
        const Rect visible = visibleArea();
        std::vector<platform::Layer*> dialogs = {LayerGameWin::create(screen, 2, 10, 11, BattleResult::won(0, true, false, false)),
                                                 LayerGameFailed::create(screen, 1, 10, 5)};
        for (platform::Layer* dialog : dialogs) {
            // Where the battle screen brings a result dialog to rest.
            dialog->setPosition(0, visible.getMinY());
            screen->addChild(dialog, 600);
            // The dialog's parts stand on the holder over its blocker.
            platform::Node* holder = nullptr;
            for (platform::Node* child : dialog->getChildren())
                if (child->getLocalZOrder() == 1) holder = child;
            ASSERT_NE(holder, nullptr);
            const platform::Sprite* board = nullptr;
            std::vector<platform::MenuItem*> buttons;
            for (platform::Node* child : holder->getChildren()) {
                if (child->getLocalZOrder() == 1) board = dynamic_cast<const platform::Sprite*>(child);
                if (child->getLocalZOrder() == 10) collectItems(child, buttons);
            }
            ASSERT_NE(board, nullptr);
            const Rect boardBox = worldBox(board);
            EXPECT_TRUE(inside(boardBox, visible)) << where(boardBox) << " outside " << where(visible);
            EXPECT_NEAR(boardBox.getMidY(), visible.getMidY(), 1) << where(boardBox);
            ASSERT_EQ(buttons.size(), 3u);
            // The numbers stand on the board as well.
            for (platform::Node* child : holder->getChildren()) {
                if (auto* number = dynamic_cast<TivNumber2*>(child)) {
                    EXPECT_TRUE(boardBox.containsPoint(number->convertToWorldSpace({0, 0})));
                }
            }
            for (platform::MenuItem* button : buttons)
                EXPECT_TRUE(inside(button->worldRect(), boardBox))
                    << where(button->worldRect()) << " off the board " << where(boardBox);
            dialog->removeFromParent();
        }
    }
}

}  // namespace
