// What the battle benchmarks set up once: the built asset root, a scratch writable folder, the
// game's catalogs and the data of theme 1, map 1.
#pragma once

#include "data/GameGlobal.h"
#include "platform/files/FileUtils.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "presentation/AnimationManager.h"

#include <unistd.h>
#include <filesystem>
#include <string>

namespace benchsupport {

inline void setUpBattleOfMapOne()
{
    static bool done = false;
    if (done) return;
    done = true;
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(VANTROBEL_BUILD_DIR "/assets");
    const auto writable = std::filesystem::temp_directory_path() / ("vantrobel-bench-" + std::to_string(::getpid()));
    files.setWritablePath(writable.string());
    AnimationManager* animations = AnimationManager::getInstance();  // first: it sets the texture key
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("accessory.plist");
    animations->initAnimationMap();
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setCurrentTheme(1);
    global.setCurrentLevel(1);
    animations->loadThemeAnimal();
    global.initEnemyHPandEnhance();
}

}  // namespace benchsupport
