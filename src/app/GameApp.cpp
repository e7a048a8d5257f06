// Start-up in its fixed order: display, random generator, texture key, the host bridge, the
// scrambled store, the one-time move of stored values, the sound switches, the first scene, the
// banner, then the scene runs.
#include "app/GameApp.h"

#include "app/BattleResume.h"
#include "battle/journal/BattleJournal.h"
#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "data/ShopLedger.h"
#include "framework/TivAudioManager.h"
#include "framework/TivBaseLayer.h"
#include "framework/TivBridge.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/events/AppNotifications.h"
#include "platform/events/NotificationCenter.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/TextureCache.h"
#include "platform/trace/Trace.h"
#include "platform/window/ScreenFit.h"
#include "presentation/AnimationManager.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"

#include "BuildKeys.h"

#include <cstdio>

namespace app {

namespace {

// What the host's services are told at start-up. The desktop and the web have no such services:
// the endpoints are names in a domain that resolves nowhere, kept here as the settings a phone
// build would fill in, and there are no identifiers to hand over.
korvanel::TivBridge::Settings bridgeSettings()
{
    korvanel::TivBridge::Settings settings;
    settings.productId = "vantrobel";
    settings.serviceEndpoint = "https://services.vantrobel.invalid/";
    settings.appListEndpoints = {"https://apps.vantrobel.invalid/featured", "https://apps.vantrobel.invalid/new",
                                 "https://apps.vantrobel.invalid/all"};
    return settings;
}

std::string hex(std::uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%012llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

bool GameApp::applicationDidFinishLaunching(const Launch& launch)
{
    platform::Director* director = platform::Director::getInstance();
    // Fill screens at least half again as wide as high (cropping), letterbox squarer ones. The
    // director's frame is fixed at 1/60 s, the game's frame interval.
    director->setDesignResolution(kDesignResolution, platform::chooseFitPolicy(launch.screenPixels));
    director->setScreenSize(launch.screenPixels);

    platform::seedRandom(launch.seed);
    // Where every random draw of this run starts from, so that a replay can be checked against it.
    platform::Trace::write(platform::TraceEvent("start")
                               .add("seed", static_cast<long long>(launch.seed))
                               .add("random", hex(platform::randomState())));

    const auto& key = buildkeys::kTextureKey;
    korvanel::TivBaseLayer::initKeyPart(key[0], key[1], key[2], key[3]);
    korvanel::TivBridge::init(bridgeSettings());
    korvanel::TivUserDefaultManager::init();
    PropInventory::init();
    ShopLedger::finishInterruptedSale();
    korvanel::TivAudioManager::sharedTivAudioManager();

    start_ = launch.start;
    platform::Scene* first = createStartScene(launch.start);
    if (!first) return false;
    korvanel::TivBridge::startBanner();
    director->runWithScene(first);
    return true;
}

void GameApp::applicationDidEnterBackground()
{
    platform::Director::getInstance()->stopAnimation();
    platform::AudioPlayer::shared().pauseBackgroundMusic();
    // A running battle pauses behind its dialog, so that the player comes back to it paused.
    platform::NotificationCenter::getInstance().postNotification(platform::kDidEnterBackgroundNotification);
}

void GameApp::applicationWillEnterForeground()
{
    platform::Director::getInstance()->startAnimation();
    platform::AudioPlayer::shared().resumeBackgroundMusic();
}

void GameApp::catchUp()
{
    // In the background no frame runs, not even a replayed one: the request waits for the foreground.
    if (!platform::Director::getInstance()->isAnimating()) return;
    if (BattleJournal::takeResumeRequest()) resumeLeftBattle();
    releasePicturesOfLeftScreens();
}

void GameApp::releasePicturesOfLeftScreens()
{
    // Between frames the screen that was left is gone (its transition ended in the frame before),
    // so a picture nothing but the cache holds now belonged to it: a battle's map and pieces, map
    // select's twenty previews. Kept, every screen ever shown would stay in memory. The shared
    // atlases and the animations hold their own pictures and stay.
    platform::Scene* running = platform::Director::getInstance()->getRunningScene();
    if (!running || running == lastScene_ || running->isTransition()) return;
    lastScene_ = running;
    platform::TextureCache::getInstance()->removeUnusedTextures();
}

bool GameApp::restartStartScene()
{
    platform::Director* director = platform::Director::getInstance();
    if (!director->getRunningScene()) return false;
    platform::Scene* again = createStartScene(start_);
    if (!again) return false;
    platform::Trace::write(platform::TraceEvent("restart-start-scene").add("start", startPointName(start_)));
    director->replaceScene(again);
    return true;
}

platform::Scene* GameApp::createStartScene(const StartPoint& start)
{
    using Screen = StartPoint::Screen;
    if (start.screen == Screen::LOADING) return menus::createLoadingScene();
    if (start.screen == Screen::BATTLE) {
        // A battle is asked for by the progress stored in the data directory, as map select would.
        GameGlobal& global = GameGlobal::sharedGlobal();
        const int theme = global.getCurrentTheme();
        global.setCurrentTheme(start.theme);
        const bool open = global.getCurrentTheme() == start.theme && global.isPassLevel(start.level);
        if (!open) {
            global.setCurrentTheme(theme);
            platform::logWarning("--start " + startPointName(start) + ": that map is not open yet in this game");
            return nullptr;
        }
        return menus::createBattleScene(start.theme, start.level);
    }
    // A screen started directly has what the loading screen would have loaded before it.
    menus::loadSharedAtlases();
    AnimationManager::getInstance()->initAnimationMap();
    switch (start.screen) {
    case Screen::MENU: return menus::createWelcomeScene();
    case Screen::THEMES: return menus::createThemeSelectScene();
    case Screen::MAPS: return menus::createMapSelectScene();
    case Screen::HELP: return menus::createHelpScene(1);
    // The shops open over the main menu, as its shop button opens them.
    case Screen::SHOP: return menus::createWelcomeSceneWithShop(false);
    case Screen::SELL_SHOP: return menus::createWelcomeSceneWithShop(true);
    case Screen::LOADING:
    case Screen::BATTLE: break;
    }
    return nullptr;
}

}  // namespace app
