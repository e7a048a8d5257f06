// Every panel and dialog stands whole inside the visible area on the shapes of phone a player
// holds: the design's own 896 x 512, 16:9, 19.5:9 and 20:9 (which show less of the design's
// height) and 4:3 (which shows all of it with bars). On the widest, a slider is taken where it is
// drawn, not where it would stand unshrunk.
#include "screens/battle/LayerGamePlay.h"

#include "screens/support/BattleFixture.h"

#include "data/BattleResult.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/store/UserDefault.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/ScrollView.h"
#include "platform/window/ScreenFit.h"
#include "screens/battle/LayerGameFailed.h"
#include "screens/battle/LayerGamePaused.h"
#include "screens/battle/LayerGameWin.h"
#include "screens/menus/AboutPanel.h"
#include "screens/menus/LayerWelcome.h"
#include "screens/menus/LeaveGameDialog.h"
#include "screens/menus/ResumeOffer.h"
#include "screens/menus/SettingsPanel.h"
#include "screens/shop/LayerShopSellBonus.h"
#include "screens/shop/LayerShoppingItem.h"
#include "screens/shop/ShopOverlay.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Node;
using platform::Rect;
using platform::Size;
using platform::Vec2;
using testsupport::BattleFixture;

const struct PhoneScreen {
    const char* shape;
    Size pixels;
} kScreens[] = {{"design", {896, 512}},
                {"16:9", {1920, 1080}},
                {"19.5:9", {2340, 1080}},
                {"20:9", {2400, 1080}},
                {"4:3", {1024, 768}}};

Rect visibleArea()
{
    const platform::Director* director = platform::Director::getInstance();
    return {director->getVisibleOrigin(), director->getVisibleSize()};
}

std::string where(const Rect& box)
{
    return "(" + std::to_string(int(box.getMinX())) + "," + std::to_string(int(box.getMinY())) + ")-(" +
           std::to_string(int(box.getMaxX())) + "," + std::to_string(int(box.getMaxY())) + ")";
}

// Every visible picture, label and colour layer under `node` as drawn on the screen (a scroll view
// as its window), leaving out what covers the whole visible area: the dimmed screen behind a board.
void collectDrawn(const Node* node, const Rect& visible, std::vector<Rect>& boxes)
{
    if (!node->isVisible()) return;
    const bool draws = dynamic_cast<const platform::Sprite*>(node) || dynamic_cast<const platform::Label*>(node) ||
                       dynamic_cast<const platform::LayerColor*>(node) ||
                       dynamic_cast<const platform::ScrollView*>(node);
    const Size size = node->getContentSize();
    if (draws && size.width > 0 && size.height > 0) {
        const Rect box = node->getNodeToWorldTransform().applyToRect(Rect({0, 0}, size));
        const bool coversScreen = box.getMinX() <= visible.getMinX() && box.getMaxX() >= visible.getMaxX() &&
                                  box.getMinY() <= visible.getMinY() && box.getMaxY() >= visible.getMaxY();
        if (!coversScreen) boxes.push_back(box);
    }
    if (dynamic_cast<const platform::ScrollView*>(node)) return;
    for (const Node* child : node->getChildren()) collectDrawn(child, visible, boxes);
}

// The parts of each node in `shown` that stand outside the visible area, by more than the half
// pixel a scaled edge may round to; and whether anything was drawn at all.
void expectInsideTheScreen(const std::vector<const Node*>& shown)
{
    const Rect visible = visibleArea();
    std::vector<Rect> boxes;
    for (const Node* node : shown) collectDrawn(node, visible, boxes);
    ASSERT_FALSE(boxes.empty()) << "nothing drawn";
    constexpr float kRounding = 0.5f;
    for (const Rect& box : boxes) {
        EXPECT_TRUE(box.getMinX() >= visible.getMinX() - kRounding && box.getMaxX() <= visible.getMaxX() + kRounding &&
                    box.getMinY() >= visible.getMinY() - kRounding && box.getMaxY() <= visible.getMaxY() + kRounding)
            << where(box) << " leaves the screen " << where(visible);
    }
}

class DialogsOnScreenTest : public BattleFixture {
protected:
    static void useScreen(Size pixels)
    {
        platform::Director* director = platform::Director::getInstance();
        director->setDesignResolution({896, 512}, platform::chooseFitPolicy(pixels));
        director->setScreenSize(pixels);
    }
    static std::vector<const Node*> alone(const Node* node) { return {node}; }
};

TEST_F(DialogsOnScreenTest, EveryMenuPanelAndDialogStandsWholeOnEveryPhone)
{
    struct Case {
        const char* what;
        // Opens it over the main menu, on stage; what it shows once it has come to rest.
        std::function<std::vector<const Node*>(LayerWelcome*)> open;
    };
    const Case cases[] = {
        {"the settings",
         [](LayerWelcome* menu) {
             auto* panel = SettingsPanel::create(SettingsPanel::Place::MAIN_MENU, nullptr);
             menu->addChild(panel, 100);
             return alone(panel);
         }},
        {"the reset question over the settings",
         [](LayerWelcome* menu) {
             auto* panel = SettingsPanel::create(SettingsPanel::Place::MAIN_MENU, nullptr);
             menu->addChild(panel, 100);
             panel->askReset(nullptr);
             return alone(panel);
         }},
        {"the about page",
         [](LayerWelcome* menu) {
             auto* about = AboutPanel::create(nullptr);
             menu->addChild(about, 100);
             return alone(about);
         }},
        {"the question before leaving",
         [](LayerWelcome* menu) {
             auto* question = LeaveGameDialog::create();
             menu->addChild(question, 100);
             return alone(question);
         }},
        {"the resume offer",
         [](LayerWelcome* menu) {
             auto* offer = ResumeOffer::create(4, 20);
             menu->addChild(offer, 100);
             return alone(offer);
         }},
        // The panel that waits off screen for its slide is not shown.
        {"the prop shop",
         [](LayerWelcome* menu) {
             auto* shop = ShopOverlay::create(1, nullptr);
             menu->addChild(shop, 100);
             return alone(shop->getPropShop());
         }},
        {"the sell shop",
         [](LayerWelcome* menu) {
             auto* shop = ShopOverlay::create(1, nullptr, ShopOverlay::FirstPanel::SELL_SHOP);
             menu->addChild(shop, 100);
             return alone(shop->getSellShop());
         }},
    };
    for (const PhoneScreen& phone : kScreens) {
        useScreen(phone.pixels);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + phone.shape);
            LayerWelcome* menu = LayerWelcome::create();
            show(menu);
            const std::vector<const Node*> shown = c.open(menu);
            step(30);  // past every slide
            expectInsideTheScreen(shown);
        }
    }
}

TEST_F(DialogsOnScreenTest, EveryBattleDialogStandsWholeOnEveryPhone)
{
    struct Case {
        const char* what;
        // Opens it on a battle in play; what it shows once it has come to rest.
        std::function<std::vector<const Node*>(LayerGamePlay*)> open;
    };
    const Case cases[] = {
        {"the pause dialog",
         [](LayerGamePlay* battle) {
             battle->keyBackClicked();
             return alone(battle->getPauseDialog());
         }},
        {"the settings over the pause dialog",
         [](LayerGamePlay* battle) {
             battle->keyBackClicked();
             auto* panel = SettingsPanel::create(SettingsPanel::Place::BATTLE, nullptr);
             battle->openPanel(panel);
             return std::vector<const Node*>{battle->getPauseDialog(), panel};
         }},
        {"the win dialog",
         [](LayerGamePlay* battle) {
             battle->showForPass(14, BattleResult::won(3, true, true, true));
             return alone(battle->getWinDialog());
         }},
        {"the fail dialog with its tip",
         [](LayerGamePlay* battle) {
             battle->showForFail(14);
             return alone(battle->getFailDialog());
         }},
        {"the about page over the win dialog",
         [](LayerGamePlay* battle) {
             battle->showForPass(5, BattleResult::won(1, false, false, false));
             auto* about = AboutPanel::create(nullptr);
             battle->openPanel(about);
             return std::vector<const Node*>{battle->getWinDialog(), about};
         }},
        {"the battle's shop",
         [](LayerGamePlay* battle) {
             battle->createShopLayerItem();
             return alone(battle->getShop()->getPropShop());
         }},
    };
    for (const PhoneScreen& phone : kScreens) {
        useScreen(phone.pixels);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + phone.shape);
            startBattle();
            const std::vector<const Node*> shown = c.open(screen);
            for (const Node* node : shown) ASSERT_NE(node, nullptr);
            step(90);  // past the result dialogs' wait and every slide
            expectInsideTheScreen(shown);
        }
    }
}

// Theme 1, map 3 brings in the arrow turret; its card, its line and "Tap to continue" stand whole.
TEST_F(DialogsOnScreenTest, TheNewTurretCardStandsWholeOnEveryPhone)
{
    openMapsUpTo(3);
    for (const PhoneScreen& phone : kScreens) {
        SCOPED_TRACE(phone.shape);
        useScreen(phone.pixels);
        // Each phone's player meets the card for the first time (the store keeps the cards seen).
        platform::UserDefault::getInstance().setIntegerForKey("newturretcardsseen", 0);
        openBattle(1, 3);
        ASSERT_TRUE(stepUntil([this] { return screen->getHintLines() != nullptr; }, 180));
        step(10);
        expectInsideTheScreen({screen->getHintPicture(), screen->getHintLines()});
    }
}

// On the 20:9 phone the settings board is shrunk: a finger on a slider's drawn track sets the
// volume of the point it touches.
TEST_F(DialogsOnScreenTest, OnTheWidestPhoneASliderAnswersWhereItIsDrawn)
{
    useScreen({2400, 1080});
    LayerWelcome* menu = LayerWelcome::create();
    show(menu);
    auto* panel = SettingsPanel::create(SettingsPanel::Place::MAIN_MENU, nullptr);
    menu->addChild(panel, 100);
    step();
    ASSERT_LT(panel->getBoard()->getScale(), 1.0f) << "the board is shrunk on this screen";

    struct Case {
        SettingsPanel::Slider slider;
        float share;  // of the knob's travel, from its left end
        int volume;
    };
    const Case cases[] = {{SettingsPanel::Slider::MUSIC, 0.0f, 0},
                          {SettingsPanel::Slider::MUSIC, 1.0f, 100},
                          {SettingsPanel::Slider::EFFECTS, 0.9f, 90},
                          {SettingsPanel::Slider::EFFECTS, 0.2f, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.volume));
        panel->setVolume(c.slider, 50);
        // The track as drawn: 280 px wide unshrunk, the knob travelling 260 of them.
        const Vec2 trackCentre = panel->getBoard()->convertToWorldSpace(panel->sliderCentre(c.slider));
        const float drawnScale = panel->getBoard()->getScale();
        const Vec2 finger{trackCentre.x + (c.share - 0.5f) * 260 * drawnScale, trackCentre.y};
        tap(finger);
        EXPECT_EQ(panel->shownVolume(c.slider), c.volume);
    }
}

}  // namespace
