// Stored values of a data directory written before the real binary is started on it, through the
// game's own store and save code in this process: the first-time tutorial seen, maps opened, gold.
#pragma once

#include "data/GameGlobal.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/store/UserDefault.h"

#include "BuildKeys.h"

#include <filesystem>
#include <string>

namespace testsupport {

// Runs `write` with the store and the saves of `dataDir`, and closes them again.
template <typename Write>
void withSaves(const std::filesystem::path& dataDir, Write write)
{
    platform::FileUtils& files = platform::FileUtils::getInstance();
    std::filesystem::create_directories(dataDir);
    files.setAssetRoot(VANTROBEL_BUILD_DIR "/assets");
    files.setWritablePath(dataDir.string());
    platform::UserDefault::resetInstance();
    write();
    platform::UserDefault::getInstance().flush();
    platform::AutoreleasePool::shared().drain();
    platform::UserDefault::resetInstance();
    files.setWritablePath("");
}

// "firstshowhelp" = `value` in the data directory: 1 is a player who has seen the tutorial of
// theme 1, map 1, so that a battle there starts with its countdown.
inline void storeFirstShowHelp(const std::filesystem::path& dataDir, int value = 1)
{
    withSaves(dataDir, [value] { platform::UserDefault::getInstance().setIntegerForKey("firstshowhelp", value); });
}

// Maps 1..lastOpen of theme 1 open, as winning each one before with three medals would.
inline void storeOpenMaps(const std::filesystem::path& dataDir, int lastOpen)
{
    withSaves(dataDir, [lastOpen] {
        GameGlobal global(buildkeys::kSaveFileKey);
        global.setCurrentTheme(1);
        for (int map = 1; map < lastOpen; ++map) {
            global.setCurrentLevel(map);
            global.setMedal(3);
            global.nextMap();
        }
    });  // the saves are written as `global` goes
}

// `gold` in the data directory's store, as the shop and the dialogs keep it.
inline void storeGold(const std::filesystem::path& dataDir, int gold)
{
    withSaves(dataDir, [gold] {
        korvanel::TivUserDefaultManager::init();
        korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->setCurrentGold(gold);
        platform::UserDefault::getInstance().flush();
        korvanel::TivUserDefaultManager::purgeSharedManager();
    });
}

}  // namespace testsupport
