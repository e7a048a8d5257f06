// Stored values of a data directory written before the real binary is started on it, through the
// game's own store and save code in this process: the first-time tutorial seen, maps opened.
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

namespace storedvalues_detail {

// Runs `write` with the store and the saves of `dataDir`, and closes them again.
template <typename Write>
void withDataDirectory(const std::filesystem::path& dataDir, Write write)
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

}  // namespace storedvalues_detail

// "firstshowhelp" = `value` in the data directory: 1 is a player who has seen the tutorial of
// theme 1, map 1, so that a battle there starts with its countdown.
inline void storeFirstShowHelp(const std::filesystem::path& dataDir, int value = 1)
{
    storedvalues_detail::withDataDirectory(
        dataDir, [value] { platform::UserDefault::getInstance().setIntegerForKey("firstshowhelp", value); });
}

// Maps 1..lastOpen of theme 1 open, as winning each one before with three medals would.
inline void storeOpenMaps(const std::filesystem::path& dataDir, int lastOpen)
{
    storedvalues_detail::withDataDirectory(dataDir, [lastOpen] {
        GameGlobal global(buildkeys::kSaveFileKey);
        global.setCurrentTheme(1);
        for (int map = 1; map < lastOpen; ++map) {
            global.setCurrentLevel(map);
            global.setMedal(3);
            global.nextMap();
        }
    });  // the saves are written as `global` goes
}

// What the data directory stores under `key` (plain), or `fallback`.
inline int storedInteger(const std::filesystem::path& dataDir, const std::string& key, int fallback)
{
    int value = fallback;
    storedvalues_detail::withDataDirectory(
        dataDir, [&] { value = platform::UserDefault::getInstance().getIntegerForKey(key, fallback); });
    return value;
}

}  // namespace testsupport
