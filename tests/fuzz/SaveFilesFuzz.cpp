// Fuzz target: the four progression files as the data layer loads them at start-up. Each input is
// written as every one of them (scrambled where the game scrambles), then the game state is built
// from the writable folder, asked about the player's progress, and saved again on its way out.
#include "FuzzScratch.h"

#include "data/GameGlobal.h"
#include "framework/TivUtility.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <filesystem>
#include <string>

namespace {

constexpr char kSaveKey = static_cast<char>(201);

void useFolders()
{
    static bool set = false;
    if (set) return;
    set = true;
    platform::FileUtils& files = platform::FileUtils::getInstance();
    const std::filesystem::path writable = fuzzsupport::scratchFolder() / "writable";
    std::filesystem::create_directories(writable);
    files.clearSearchPaths();
    // The hand-written tables of the source tree; the progression defaults are left out, so that
    // what is read is the saved copy.
    files.setAssetRoot(VANTROBEL_SOURCE_ASSETS);
    files.setWritablePath(writable.string() + "/");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    useFolders();
    platform::LogCapture quiet;
    const std::string plain(reinterpret_cast<const char*>(data), size);
    const std::string scrambled = korvanel::TivUtility::simpleEncrypt255(plain, kSaveKey);
    const std::filesystem::path writable = fuzzsupport::scratchFolder() / "writable";
    std::error_code ignored;
    for (const char* name : {"subject.txt", "collectitem.txt", "harvest.txt", "medal.txt"}) {
        std::filesystem::remove(writable / (std::string(name) + ".bad"), ignored);
    }
    fuzzsupport::writeScratchFile("writable/subject.txt", reinterpret_cast<const std::uint8_t*>(scrambled.data()),
                                  scrambled.size());
    fuzzsupport::writeScratchFile("writable/collectitem.txt", reinterpret_cast<const std::uint8_t*>(scrambled.data()),
                                  scrambled.size());
    fuzzsupport::writeScratchFile("writable/harvest.txt", data, size);
    fuzzsupport::writeScratchFile("writable/medal.txt", data, size);
    {
        GameGlobal global(kSaveKey);
        for (int theme = 0; theme <= global.getTotalSubject() + 1; ++theme) {
            global.setCurrentTheme(theme);
            for (int map = 0; map <= global.getCurrentThemeLevelNums() + 1; ++map) {
                (void)global.isPassLevel(map);
                (void)global.getMedalByMapIdx(map);
                (void)global.getHarvestByMapIdx(map);
            }
            (void)global.getLastPassMapIdx(theme);
            (void)global.getCollectionMaps(theme);
            (void)global.isPassTheme(theme);
        }
        for (int item = -1; item <= global.getCollectItemCount(); ++item) (void)global.getCollectItemNums(item);
        global.setCurrentTheme(1);
        global.setCurrentLevel(1);
        global.setMedal(2);
        global.setHarvest();
        global.nextMap();
        global.saveAllData();
    }
    return 0;
}
