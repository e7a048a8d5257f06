// The shared set-up of the menu suites.
#include "screens/support/MenuFixture.h"
#include "support/TempFolder.h"

#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "framework/TivAudioManager.h"
#include "framework/TivBaseLayer.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionScene.h"
#include "platform/store/UserDefault.h"
#include "platform/trace/Trace.h"
#include "presentation/MusicManager.h"
#include "screens/menus/MenuKit.h"

#include "BuildKeys.h"

#include <unistd.h>
#include <filesystem>

namespace testsupport {

namespace {

// The game's data object writes its saves once more when the program ends: into a folder that
// outlives every test, and is removed only after that object is gone.
std::string exitFolder() { return processTempFolder("menus"); }

}  // namespace

// The order matters: the asset root and the test's own writable folder are set first, then the
// store, the trace and the texture key, then the shared atlases and the progression that are read
// through them, and last a scene to step.
void MenuFixture::SetUp()
{
    exitFolder();  // made before the game's objects, so that it is removed after them
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.clearSearchPaths();
    files.setAssetRoot(VANTROBEL_BUILD_DIR "/assets");
    files.setWritablePath(writable.path());
    // Dropped after the writable path has changed, so that values held for an earlier test do not
    // carry over into this one.
    platform::UserDefault::resetInstance();
    korvanel::TivUserDefaultManager::init();
    platform::Trace::openMemory();
    const auto& key = buildkeys::kTextureKey;
    korvanel::TivBaseLayer::initKeyPart(key[0], key[1], key[2], key[3]);
    menus::loadSharedAtlases();
    // A new player: the progression is read again from this empty folder, which gives the
    // asset defaults (map 1 of theme 1 open).
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.reloadProgress();
    global.setCurrentTheme(1);
    global.setCurrentLevel(1);
    // An empty scene, so that show() has one to replace and runningSceneName() one to ask about
    // transitions.
    platform::Director::getInstance()->runWithScene(platform::Scene::create());
    step();
}

// gtest calls this before it destroys the fixture's members, so the `writable` folder still exists
// here and is removed just afterwards.
void MenuFixture::TearDown()
{
    platform::Director::reset();
    // The data object outlives this test and writes once more at exit, so it must not be left
    // pointing at a folder about to be removed.
    platform::FileUtils::getInstance().setWritablePath(exitFolder());
    GameGlobal::sharedGlobal().checkDir();
    platform::Trace::close();
    korvanel::TivAudioManager::purgeSharedManager();
    korvanel::TivUserDefaultManager::purgeSharedManager();
    platform::AutoreleasePool::shared().drain();
    platform::UserDefault::resetInstance();
}

void MenuFixture::show(platform::Node* layer)
{
    // A failed ASSERT returns from this function alone: the caller goes on, with the old scene
    // still running.
    ASSERT_NE(layer, nullptr);
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(layer);
    platform::Director::getInstance()->replaceScene(scene);
    // The replacement takes effect at the end of a step, so without this one the layer would not
    // be on stage yet.
    step();
}

void MenuFixture::step(int frames)
{
    for (int i = 0; i < frames; ++i) platform::Director::getInstance()->step();
}

void MenuFixture::swipe(platform::Vec2 from, platform::Vec2 to)
{
    platform::TouchDispatcher& touches = platform::Director::getInstance()->getTouchDispatcher();
    touches.touchBegan(0, from);
    // A tap comes here with both points equal and sends no move, just a touch down and up at one
    // place.
    if (from != to) touches.touchMoved(0, to);
    touches.touchEnded(0, to);
    step();
}

void MenuFixture::pressBack()
{
    platform::Director::getInstance()->getKeypadDispatcher().dispatch(platform::Key::BACK);
    step();
}

std::string MenuFixture::runningSceneName()
{
    platform::Director* director = platform::Director::getInstance();
    step();  // a change asked for comes at the end of a step
    // Waits at most 120 further frames, two seconds at 60 a second; a transition still running
    // after that no longer holds the test up.
    for (int guard = 0; guard < 120 && director->getRunningScene()->isTransition(); ++guard) step();
    const std::vector<std::string> scenes = traced("scene");
    if (scenes.empty()) return "";
    const std::string& line = scenes.back();
    // The searched text, "name":" with its quotes, is 8 characters long, so `start` is the first
    // character of the value. The line must contain a name; for "name":"menu" the result is menu,
    // cut before the next quote.
    const auto start = line.find("\"name\":\"") + 8;
    return line.substr(start, line.find('"', start) - start);
}

std::vector<std::string> MenuFixture::traced(const std::string& event) const
{
    std::vector<std::string> lines;
    // The closing quote is part of the key, so asking for scene does not also match an event
    // called scenes. The match is on plain text and needs the trace to write no space after the
    // colon.
    const std::string key = "\"event\":\"" + event + "\"";
    for (const std::string& line : platform::Trace::memoryLines())
        if (line.find(key) != std::string::npos) lines.push_back(line);
    return lines;
}

void MenuFixture::openMapsUpTo(int lastOpen)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    const int theme = global.getCurrentTheme();
    // Winning a map opens the next, so the loop stops one short: for lastOpen 3 it passes maps 1
    // and 2. With lastOpen 1 it passes none.
    for (int map = 1; map < lastOpen; ++map) {
        global.setCurrentLevel(map);
        global.nextMap();
    }
    // The theme read before the loop is put back whatever nextMap() did to it. The level is not:
    // it ends at 1, even if another was current before the call.
    global.setCurrentTheme(theme);
    global.setCurrentLevel(1);
}

void MenuFixture::setGold(int gold)
{
    korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->setCurrentGold(gold);
}

int MenuFixture::gold()
{
    return korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->getCurrentGold(false);
}

}  // namespace testsupport
