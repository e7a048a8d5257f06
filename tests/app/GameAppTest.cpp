// Start-up: the display, the random generator, the texture key, the scrambled store, the one-time
// move of stored values, the sound switches and the first scene, as the host hands them over.
#include "app/GameApp.h"
#include "battle/journal/BattleJournal.h"
#include "data/PropInventory.h"
#include "framework/TivAudioManager.h"
#include "framework/TivBridge.h"
#include "framework/TivScrollView.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "platform/events/AppNotifications.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/TextureCache.h"
#include "platform/store/UserDefault.h"
#include "platform/textures/TextureCipher.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "screens/menus/LayerHelp.h"
#include "screens/menus/LayerMapSelect.h"
#include "screens/menus/LayerWelcome.h"
#include "screens/menus/TurretListSmall.h"
#include "screens/shop/LayerShopSellBonus.h"
#include "screens/shop/LayerShoppingItem.h"
#include "screens/shop/ShopOverlay.h"

#include "BuildKeys.h"

#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

namespace fs = std::filesystem;
using app::GameApp;
using platform::FitPolicy;

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The built asset root: the start points read the new player's progress from it.
        platform::FileUtils::getInstance().setAssetRoot(VANTROBEL_BUILD_DIR "/assets");
        platform::FileUtils::getInstance().setWritablePath(dir);
        purgeServices();
    }
    void TearDown() override
    {
        purgeServices();
        platform::Trace::close();
        platform::FileUtils::getInstance().setWritablePath("");
        platform::FileUtils::getInstance().setAssetRoot("");
    }
    static void purgeServices()
    {
        platform::Director::reset();
        PropInventory::purgeSharedInventory();
        korvanel::TivAudioManager::purgeSharedManager();
        korvanel::TivUserDefaultManager::purgeSharedManager();
        platform::AutoreleasePool::shared().drain();
        platform::UserDefault::resetInstance();
    }
    static GameApp::Launch launch(platform::Size screen, long seed = 1)
    {
        GameApp::Launch settings;
        settings.screenPixels = screen;
        settings.seed = seed;
        return settings;
    }

    testsupport::TempFolder folder{"gameapp"};
    std::string dir = folder.path();
};

TEST_F(GameAppTest, TheDesignAreaFillsWideScreensAndShowsWholeOnSquarerOnes)
{
    struct Case {
        platform::Size screen;
        FitPolicy policy;
    };
    const Case cases[] = {
        {{1280, 720}, FitPolicy::NO_BORDER}, {{960, 640}, FitPolicy::NO_BORDER},  // 1.5 is wide enough
        {{1024, 768}, FitPolicy::SHOW_ALL},  {{768, 1024}, FitPolicy::SHOW_ALL}, {{2400, 1080}, FitPolicy::NO_BORDER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.screen.width)) + "x" + std::to_string(int(c.screen.height)));
        GameApp game;
        ASSERT_TRUE(game.applicationDidFinishLaunching(launch(c.screen)));
        platform::Director* director = platform::Director::getInstance();
        EXPECT_EQ(director->getDesignSize(), app::kDesignResolution);
        EXPECT_EQ(director->getScreenSize(), c.screen);
        EXPECT_EQ(director->getFitPolicy(), c.policy);
        purgeServices();
    }
}

TEST_F(GameAppTest, TheHostsSeedStartsTheGeneratorAndTheTraceSaysWhere)
{
    platform::Trace::openMemory();
    GameApp game;
    ASSERT_TRUE(game.applicationDidFinishLaunching(launch({896, 512}, 20240607)));
    ASSERT_FALSE(platform::Trace::memoryLines().empty());
    EXPECT_EQ(platform::Trace::memoryLines().front(),
              R"({"frame":0,"event":"start","seed":20240607,"random":"0x0134d8df330e"})");
    // The C library's generator is the reference for the sequence.
    ::srand48(20240607);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(platform::nextRandom(), ::lrand48()) << i;
}

TEST_F(GameAppTest, StartUpHandsOverTheKeysRunsTheMoveOfOldValuesAndReadsTheSwitches)
{
    for (int part = 0; part < 4; ++part) platform::setTextureKeyPart(part, 0);
    // An older installation: plain gold and props; effects muted in the scrambled store.
    platform::UserDefault& plain = platform::UserDefault::getInstance();
    plain.setIntegerForKey("currentGoldSO3", 120);
    plain.setIntegerForKey("freezenum", 7);
    plain.flush();
    korvanel::TivUserDefaultManager::encryptAndSave(true, buildkeys::kStoreKey, "key001");

    GameApp game;
    ASSERT_TRUE(game.applicationDidFinishLaunching(launch({896, 512})));

    const platform::TextureKey key = platform::currentTextureKey();
    for (int part = 0; part < 4; ++part) EXPECT_EQ(key.parts[part], buildkeys::kTextureKey[part]) << part;
    korvanel::TivUserDefaultManager* store = korvanel::TivUserDefaultManager::sharedTivUserDefaultManager();
    EXPECT_EQ(store->getStoreKey(), buildkeys::kStoreKey);
    EXPECT_EQ(store->getCurrentGold(false), 120);
    EXPECT_TRUE(platform::UserDefault::getInstance().getBoolForKey("vantrobelkeycheck", false));
    EXPECT_EQ(PropInventory::sharedPropInventory()->getFreezeNumber(), 7);
    EXPECT_EQ(PropInventory::sharedPropInventory()->getBombNumber(), 1);
    EXPECT_TRUE(korvanel::TivAudioManager::sharedTivAudioManager()->isSoundMuted());
    EXPECT_FALSE(korvanel::TivAudioManager::sharedTivAudioManager()->isBGSoundMuted());
}

TEST_F(GameAppTest, EveryStartPointRunsAScene)
{
    for (const char* where : {"loading", "menu", "themes", "maps", "help", "shop", "shop:sell", "battle:1-1"}) {
        SCOPED_TRACE(where);
        GameApp::Launch settings = launch({896, 512});
        settings.start = *app::parseStartPoint(where);
        GameApp game;
        ASSERT_TRUE(game.applicationDidFinishLaunching(settings));
        platform::Director::getInstance()->step();
        ASSERT_NE(platform::Director::getInstance()->getRunningScene(), nullptr);
        purgeServices();
    }
}

// The bridge is told about the game before anything else of the host's is asked, the banner is
// started once the first scene is built and before it runs.
TEST_F(GameAppTest, TheBridgeIsToldOfTheGameFirstAndTheBannerStartsJustBeforeTheFirstScene)
{
    platform::Trace::openMemory();
    GameApp game;
    ASSERT_TRUE(game.applicationDidFinishLaunching(launch({896, 512})));
    EXPECT_EQ(korvanel::TivBridge::productId(), "vantrobel");
    std::vector<std::string> order;
    for (const std::string& line : platform::Trace::memoryLines()) {
        for (const char* mark :
             {"\"event\":\"start\"", "\"method\":\"init\"", "CPP_startBanner", "\"event\":\"scene\""})
            if (line.find(mark) != std::string::npos) order.push_back(mark);
    }
    const std::vector<std::string> expected = {"\"event\":\"start\"", "\"method\":\"init\"", "CPP_startBanner",
                                               "\"event\":\"scene\""};
    EXPECT_EQ(order, expected);
    // The loading screen is the scene that runs, built before the banner was asked for.
    ASSERT_NE(platform::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(platform::Director::getInstance()->getRunningScene()->getName(), "LayerLoading");
}

// The shop start points open the main menu with its shop slid in: the prop shop, or the sell shop
// with the prop shop waiting above, as after the prop shop's sell button.
TEST_F(GameAppTest, TheShopStartPointsOpenTheMainMenuWithItsShop)
{
    struct Case {
        const char* where;
        platform::Vec2 propShop, sellShop;
    };
    const Case cases[] = {{"shop", {0, 0}, {0, -620}}, {"shop:sell", {0, 900}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        GameApp::Launch settings = launch({896, 512});
        settings.start = *app::parseStartPoint(c.where);
        GameApp game;
        ASSERT_TRUE(game.applicationDidFinishLaunching(settings));
        platform::Director* director = platform::Director::getInstance();
        for (int frame = 0; frame < 30; ++frame) director->step();
        ShopOverlay* shop = nullptr;
        for (platform::Node* layer : director->getRunningScene()->getChildren()) {
            if (!dynamic_cast<LayerWelcome*>(layer)) continue;
            for (platform::Node* child : layer->getChildren())
                if (auto* overlay = dynamic_cast<ShopOverlay*>(child)) shop = overlay;
        }
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getPropShop()->getPosition(), c.propShop);
        EXPECT_EQ(shop->getSellShop()->getPosition(), c.sellShop);
        purgeServices();
    }
}

// A screen's own pictures go once the next screen is on stage; a long session through every map
// select would otherwise keep every preview it ever showed.
TEST_F(GameAppTest, ThePicturesOfAScreenLeftAreLetGoOnceTheNextIsOnStage)
{
    GameApp::Launch settings = launch({896, 512});
    settings.start = *app::parseStartPoint("maps");
    GameApp game;
    ASSERT_TRUE(game.applicationDidFinishLaunching(settings));
    platform::Director* director = platform::Director::getInstance();
    platform::TextureCache* textures = platform::TextureCache::getInstance();
    const std::string preview = "subject/subject1/selectmap/selectmap20.png";
    auto frame = [&] {
        game.catchUp();
        director->step();
    };
    frame();
    ASSERT_NE(textures->getTextureForKey(preview), nullptr) << "map select shows map 20's card";
    const std::size_t onMapSelect = textures->getTextureCount();

    director->getKeypadDispatcher().dispatch(platform::Key::BACK);  // to the themes
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NE(textures->getTextureForKey(preview), nullptr) << "still fading out: map select is on stage";
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(textures->getTextureForKey(preview), nullptr);
    EXPECT_LT(textures->getTextureCount(), onMapSelect);
}

// Where a node's picture lies on the screen.
platform::Rect worldBox(const platform::Node* node)
{
    const platform::Size size = node->getContentSize();
    const platform::Vec2 a = node->convertToWorldSpace({0, 0});
    const platform::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

template <class T>
T* findInScene(platform::Node* node)
{
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (platform::Node* child : node->getChildren())
        if (T* found = findInScene<T>(child)) return found;
    return nullptr;
}

// A 20:9 phone shows less of the design's height than a 16:9 one: the shops still fit whole, map
// select's card stays clear of the turret strip, and the help's pictures stay below its tabs.
TEST_F(GameAppTest, OnAScreenWiderThanTheDesignNothingIsCutOffOrCovered)
{
    const char* starts[] = {"shop", "shop:sell", "maps", "help"};
    for (const char* where : starts) {
        SCOPED_TRACE(where);
        GameApp::Launch settings = launch({2400, 1080});
        settings.start = *app::parseStartPoint(where);
        GameApp game;
        ASSERT_TRUE(game.applicationDidFinishLaunching(settings));
        platform::Director* director = platform::Director::getInstance();
        for (int frame = 0; frame < 30; ++frame) director->step();
        const platform::Vec2 o = director->getVisibleOrigin();
        const platform::Size visible = director->getVisibleSize();
        ASSERT_LT(visible.height, 450) << "the screen crops the design's height";
        platform::Scene* scene = director->getRunningScene();
        const std::string start = where;
        if (start == "shop" || start == "shop:sell") {
            ShopOverlay* shop = findInScene<ShopOverlay>(scene);
            ASSERT_NE(shop, nullptr);
            platform::Node* panel = start == "shop" ? static_cast<platform::Node*>(shop->getPropShop())
                                                    : static_cast<platform::Node*>(shop->getSellShop());
            // Every picture and button of the panel, the board and header included.
            int checked = 0;
            for (platform::Node* child : panel->getChildren()) {
                std::vector<platform::Node*> parts{child};
                if (dynamic_cast<platform::Menu*>(child))
                    parts = {child->getChildren().begin(), child->getChildren().end()};
                for (platform::Node* part : parts) {
                    if (!dynamic_cast<platform::Sprite*>(part) && !dynamic_cast<platform::MenuItem*>(part)) continue;
                    const platform::Rect box = worldBox(part);
                    if (box.size.width > 896 * 1.5f) continue;  // the sell shop's strip of four pages
                    EXPECT_GE(box.getMinY(), o.y - 0.5f) << box.getMinY();
                    EXPECT_LE(box.getMaxY(), o.y + visible.height + 0.5f) << box.getMaxY();
                    ++checked;
                }
            }
            EXPECT_GT(checked, 5);
        } else if (start == "maps") {
            LayerMapSelect* maps = findInScene<LayerMapSelect>(scene);
            ASSERT_NE(maps, nullptr);
            platform::Node* card = maps->getScrollView()->getContainer()->getChildByTag(1);
            ASSERT_NE(card, nullptr);
            // The strip's icons reach 21 above its middle.
            const float stripTop = worldBox(maps->getTurretList()).getMidY() + 21;
            EXPECT_GT(worldBox(card).getMinY(), stripTop);
            EXPECT_LE(worldBox(card).getMaxY(), o.y + visible.height);
        } else {
            LayerHelp* help = findInScene<LayerHelp>(scene);
            ASSERT_NE(help, nullptr);
            // The title row's picture has a clear margin of 9 below the row itself.
            const float titlesBottom = worldBox(help->getTitle()).getMinY() + 9;
            for (int tab = 0; tab < 3; ++tab) {
                SCOPED_TRACE("tab " + std::to_string(tab));
                const platform::Node* first = help->getTabView(tab)->getContainer()->getChildren().front();
                EXPECT_LE(worldBox(first).getMaxY(), titlesBottom);
                EXPECT_GE(worldBox(first).getMinY(), o.y);
            }
        }
        purgeServices();
    }
}

TEST_F(GameAppTest, RestartingTheStartSceneBuildsANewSceneOfTheSameStartPoint)
{
    GameApp game;
    EXPECT_FALSE(game.restartStartScene());  // nothing runs yet
    GameApp::Launch settings = launch({896, 512});
    settings.start = *app::parseStartPoint("battle:1-1");
    ASSERT_TRUE(game.applicationDidFinishLaunching(settings));
    platform::Director* director = platform::Director::getInstance();
    director->step();
    platform::RefPtr<platform::Scene> first(director->getRunningScene());
    ASSERT_TRUE(game.restartStartScene());
    director->step();
    platform::Scene* second = director->getRunningScene();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(typeid(*second), typeid(*first));
}

// A new player has only map 1 of theme 1 open: a battle on any other map is refused, as map
// select would refuse it, and nothing runs.
TEST_F(GameAppTest, ABattleOnAMapThatIsNotOpenIsRefused)
{
    for (const char* where : {"battle:1-2", "battle:2-1", "battle:1-20"}) {
        SCOPED_TRACE(where);
        GameApp::Launch settings = launch({896, 512});
        settings.start = *app::parseStartPoint(where);
        GameApp game;
        EXPECT_FALSE(game.applicationDidFinishLaunching(settings));
        EXPECT_EQ(platform::Director::getInstance()->getRunningScene(), nullptr);
        purgeServices();
    }
}

TEST_F(GameAppTest, TheBackgroundStopsTheFrameLoopAndTheForegroundStartsIt)
{
    GameApp game;
    ASSERT_TRUE(game.applicationDidFinishLaunching(launch({896, 512})));
    platform::Director* director = platform::Director::getInstance();
    // The screens hear of it once the frames have stopped (a running battle pauses behind its dialog).
    int told = 0;
    platform::NotificationCenter& notifications = platform::NotificationCenter::getInstance();
    notifications.addObserver(this, platform::kDidEnterBackgroundNotification, [&](platform::Ref*) {
        EXPECT_FALSE(director->isAnimating());
        ++told;
    });
    game.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(told, 1);
    game.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(told, 1);
    notifications.removeObserver(this, platform::kDidEnterBackgroundNotification);
}

TEST_F(GameAppTest, AResumeAskedForInTheBackgroundWaitsForTheForeground)
{
    GameApp game;
    ASSERT_TRUE(game.applicationDidFinishLaunching(launch({896, 512})));
    game.applicationDidEnterBackground();
    BattleJournal::askToResume();
    // No frame runs in the background, so no battle can be played again there.
    game.catchUp();
    game.applicationWillEnterForeground();
    EXPECT_TRUE(BattleJournal::takeResumeRequest());
}

}  // namespace
