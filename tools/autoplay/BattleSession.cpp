// Setting a battle up in a data directory of its own, stepping it, and hearing its trace.
#include "BattleSession.h"

#include "app/GameApp.h"
#include "battle/TivTMXTiledMap.h"
#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "framework/TivAudioManager.h"
#include "framework/TivBaseLayer.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/store/UserDefault.h"
#include "platform/trace/Trace.h"
#include "platform/window/ScreenFit.h"
#include "screens/battle/BattleTutorial.h"
#include "screens/battle/LayerGamePlay.h"
#include "screens/menus/MenuScenes.h"

#include "BuildKeys.h"

namespace autoplay {

void BattleSession::useAssets(const std::string& assetRoot, const std::string& fallbackRoot)
{
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.clearSearchPaths();
    files.setAssetRoot(assetRoot);
    if (!fallbackRoot.empty() && fallbackRoot != assetRoot) files.addSearchPath(fallbackRoot);
}

void BattleSession::useAssets(const std::vector<std::string>& layers)
{
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.clearSearchPaths();
    if (layers.empty()) return;
    files.setAssetRoot(layers.front());
    for (std::size_t i = 1; i < layers.size(); ++i)
        if (layers[i] != layers.front()) files.addSearchPath(layers[i]);
}

BattleSession::~BattleSession() { close(); }

void BattleSession::openSave(long seed, const std::string& dataDir, bool withoutProps)
{
    close();
    tally_ = BattleTally();
    frames_ = 0;
    framesWithoutPlay_ = 0;
    lastTapFrame_ = 0;
    platform::FileUtils::getInstance().setWritablePath(dataDir);

    // The launch's order: display, generator, texture key, store, prop stock, sound.
    platform::Director* director = platform::Director::getInstance();
    director->setDesignResolution(app::kDesignResolution, platform::chooseFitPolicy(app::kDesignResolution));
    director->setScreenSize(app::kDesignResolution);
    platform::seedRandom(seed);
    platform::Trace::openMemory();
    const auto& key = buildkeys::kTextureKey;
    korvanel::TivBaseLayer::initKeyPart(key[0], key[1], key[2], key[3]);
    platform::UserDefault::resetInstance();
    korvanel::TivUserDefaultManager::purgeSharedManager();
    korvanel::TivUserDefaultManager::init();
    PropInventory::init();
    if (withoutProps)
        for (int kind = 0; kind < kPropKindCount; ++kind)
            PropInventory::sharedPropInventory()->saveNumber(static_cast<PropKind>(kind), 0);
    korvanel::TivAudioManager::sharedTivAudioManager();
    // The tutorial of map 1-1 has been seen, as by any player who comes back to it.
    BattleTutorial::saveFirstShowHelp(1);

    // The progress is read again from this directory.
    GameGlobal::sharedGlobal().reloadProgress();
    open_ = true;
}

bool BattleSession::open(int theme, int level, long seed, const std::string& dataDir, std::string& error,
                         bool withoutProps)
{
    openSave(seed, dataDir, withoutProps);
    platform::Director* director = platform::Director::getInstance();
    platform::Scene* battle = menus::createBattleScene(theme, level);
    if (director->getRunningScene())
        director->replaceScene(battle);
    else
        director->runWithScene(battle);
    step();  // the battle comes on stage at the end of this frame
    if (!screen() || !map()) {
        error = "map " + std::to_string(theme) + "-" + std::to_string(level) + " cannot start";
        close();
        return false;
    }
    return true;
}

void BattleSession::close()
{
    if (!open_) return;
    open_ = false;
    platform::Director::reset();
    korvanel::TivAudioManager::purgeSharedManager();
    korvanel::TivUserDefaultManager::purgeSharedManager();
    platform::AutoreleasePool::shared().drain();
    platform::UserDefault::resetInstance();
    platform::Trace::close();
}

void BattleSession::tap(platform::Vec2 at)
{
    lastTapFrame_ = frames_;
    platform::Director::getInstance()->getInputQueue().tap(at);
}

void BattleSession::drag(platform::Vec2 from, platform::Vec2 to)
{
    lastTapFrame_ = frames_;
    platform::InputQueue& input = platform::Director::getInstance()->getInputQueue();
    input.touchDown(from);
    input.touchMove(to);
    input.touchUp(to);
}

void BattleSession::step()
{
    if (!open_) return;
    tapThroughOverlays();
    platform::Director::getInstance()->step();
    ++frames_;
    hearTrace();
}

void BattleSession::settle(int frameLimit)
{
    for (int i = 0; i < frameLimit && isOver() && !tally_.dialogShown; ++i) step();
}

void BattleSession::hearTrace()
{
    const std::vector<std::string>& lines = platform::Trace::memoryLines();
    for (const std::string& line : lines) {
        tally_.hear(line);
        if (traceCopy_) std::fprintf(traceCopy_, "%s\n", line.c_str());
    }
    // Heard lines go, so that a long battle keeps a short trace.
    if (!lines.empty()) platform::Trace::openMemory();
}

void BattleSession::tapThroughOverlays()
{
    LayerGamePlay* battle = screen();
    if (!battle || isOver() || isPlaying() || battle->getIsPausedByButton() || battle->getIsShopOpen()) {
        framesWithoutPlay_ = 0;
        return;
    }
    // Whatever holds the battle back past its countdown (or, once the screen plays, past the start
    // sign's arrows) waits for a tap: one in the middle of the screen, every half second, reaches
    // an announcement's button or a hint.
    const bool screenPlays = battle->getMode() == LayerGamePlay::MODE_PLAYING;
    const std::uint64_t patience = screenPlays ? kStartSignPatience : kOverlayPatience;
    if (++framesWithoutPlay_ >= patience && framesWithoutPlay_ % 30 == 0) {
        const platform::Size design = platform::Director::getInstance()->getDesignSize();
        tap({design.width / 2, design.height / 2});
        // The help over the battle closes by the back key, as a phone's player closes it.
        if (battle->getMode() == LayerGamePlay::MODE_OVERLAY)
            platform::Director::getInstance()->getInputQueue().key(platform::Key::BACK);
    }
}

LayerGamePlay* BattleSession::screen() const { return open_ ? LayerGamePlay::runningBattle() : nullptr; }

TivTMXTiledMap* BattleSession::map() const
{
    LayerGamePlay* battle = screen();
    return battle ? battle->getMap() : nullptr;
}

bool BattleSession::isPlaying() const
{
    LayerGamePlay* battle = screen();
    TivTMXTiledMap* battleMap = map();
    return battle && battleMap && battle->getMode() == LayerGamePlay::MODE_PLAYING && battleMap->getStartCounter() >= 7;
}

platform::Vec2 BattleSession::mapToDesign(platform::Vec2 p) const
{
    TivTMXTiledMap* battleMap = map();
    return battleMap ? battleMap->convertToWorldSpace(p) : p;
}

}  // namespace autoplay
