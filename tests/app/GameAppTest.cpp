// Start-up: the display, the random generator, the texture key, the scrambled store, the one-time
// move of stored values, the sound switches and the first scene, as the host hands them over.
#include "app/GameApp.h"
#include "battle/journal/BattleJournal.h"
#include "data/PropInventory.h"
#include "framework/TivAudioManager.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "platform/events/AppNotifications.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/store/UserDefault.h"
#include "platform/textures/TextureCipher.h"
#include "platform/trace/Trace.h"

#include "BuildKeys.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

namespace {

namespace fs = std::filesystem;
using app::GameApp;
using platform::FitPolicy;

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vantrobel-gameapp-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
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
        fs::remove_all(dir);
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

    std::string dir;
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
    for (const char* where : {"loading", "menu", "themes", "maps", "help", "shop", "battle:1-1"}) {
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
