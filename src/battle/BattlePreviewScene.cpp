// Loading what a battle needs and showing the level's map.
#include "battle/BattlePreviewScene.h"

#include "battle/StartingCoins.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/journal/BattleJournal.h"
#include "data/GameGlobal.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/ui/Label.h"
#include "presentation/AnimationManager.h"
#include "presentation/MusicManager.h"

#include <cstdio>

// Builds a playable battle for one theme and level, then feeds it taps and watches for its end.
// init loads the shared resources, selects the level and creates the map; if that fails the map
// stays null and a note is shown instead. The later callbacks test the map pointer, so the note's
// scene takes no taps and journals nothing. Entering the stage starts the journal, touch handling
// and per-frame updates, and update closes the journal once the map reports the battle over.
BattlePreviewScene* BattlePreviewScene::create(int theme, int level)
{
    return platform::makeAutoreleased<BattlePreviewScene>(theme, level);
}

bool BattlePreviewScene::init(int theme, int level)
{
    if (!platform::Scene::init()) return false;
    this->theme = theme;
    this->level = level;
    // A resumed battle is built again from here.
    randomStateBeforeBuild = platform::randomState();
    // What the loading screen and the map selector do before a battle.
    AnimationManager* animations = AnimationManager::getInstance();  // sets the texture key first
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("accessory.plist");
    animations->initAnimationMap();
    MusicManager::sharedMusic();  // preloads the battle's sounds on first use
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setCurrentTheme(theme);
    global.setCurrentLevel(level);
    animations->loadThemeAnimal();

    // Reading both values back shows whether the setters accepted the pair; a mismatch means the
    // map must not be loaded.
    const bool chosen = global.getCurrentTheme() == theme && global.getCurrentLevel() == level;
    if (!chosen)
        platform::logWarning("battle " + std::to_string(theme) + "-" + std::to_string(level) +
                             ": the game has no such level");
    // The && keeps initEnemyHPandEnhance from running for a level that was not selected.
    if (chosen && global.initEnemyHPandEnhance()) {
        char name[64];
        std::snprintf(name, sizeof name, "subject/subject%d/tmx/map%d.tmx", theme, level);
        map = TivTMXTiledMap::create(GameGlobal::crossPlatformString(name));
    }
    // Reached when the level was not accepted, its enemy data failed to load or the map could not
    // be created. init still returns true, so the caller gets a scene that can show the note.
    if (!map) {
        const platform::Size size = platform::Director::getInstance()->getVisibleSize();
        platform::Label* note = platform::Label::create(
            "Level " + std::to_string(theme) + "-" + std::to_string(level) + " cannot start", "Arial", 28);
        note->setAnchorPoint({0.5f, 0.5f});
        note->setPosition(size.width / 2, size.height / 2);
        addChild(note);
        return true;
    }
    addChild(map);
    map->addCoinNums(startingCoins(theme, level), "start");
    return true;
}

void BattlePreviewScene::onEnter()
{
    platform::Scene::onEnter();
    if (!map) return;
    // The state passed is the one taken at the start of init, not the current one, since building
    // may have drawn random numbers since.
    BattleJournal::battleStarted(theme, level, randomStateBeforeBuild);
    platform::Director::getInstance()->getTouchDispatcher().addTargetedHandler(this, 0, true);
    scheduleUpdate();
}

void BattlePreviewScene::onExit()
{
    platform::Director::getInstance()->getTouchDispatcher().removeHandler(this);
    platform::Scene::onExit();
}

void BattlePreviewScene::update(float)
{
    // The map has saved the outcome in the frame it ended.
    if (map && map->isBattleOver() && BattleJournal::isRecording()) BattleJournal::battleEnded();
}

// Without a map the touch is not claimed.
bool BattlePreviewScene::onTouchBegan(platform::Touch&) { return map != nullptr; }

void BattlePreviewScene::onTouchEnded(platform::Touch& touch)
{
    if (!map || map->isBattleOver()) return;
    // The tap that resumes a paused battle is used up here, so it cannot also act on a tile.
    if (map->isPause()) {
        map->resumeMap();
        return;
    }
    map->handleTouch(map->convertToNodeSpace(touch.getLocation()));
}
