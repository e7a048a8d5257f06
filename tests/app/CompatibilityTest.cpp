// The saves, the store and a battle left by a kill, as the first release wrote them
// (tests/fixtures/compat): the game starts on them, offers the left battle or refuses it with one
// line, and keeps every bit of progress they hold, also after it has written them again itself.
#include "support/HostProcess.h"
#include "support/StoredValues.h"
#include "support/TraceStory.h"

#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "platform/store/UserDefault.h"

#include "BuildKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The progress the fixtures hold, as one text, so that a difference shows at once.
std::string progressOf(const fs::path& data)
{
    std::ostringstream out;
    testsupport::withSaves(data, [&out] {
        GameGlobal global(buildkeys::kSaveFileKey);
        global.setCurrentTheme(1);
        out << "open maps of theme 1:";
        for (int map = 1; map <= global.getCurrentThemeLevelNums(); ++map)
            if (global.isPassLevel(map)) out << " " << map;
        out << "; medals:";
        for (int map = 1; map <= 3; ++map) out << " " << global.getMedalByMapIdx(map);
        out << "; harvest:";
        for (int map = 1; map <= 3; ++map) out << " " << global.getHarvestByMapIdx(map);
        out << "; items:";
        for (int item = 0; item < global.getCollectItemCount(); ++item)
            if (global.getCollectItemNums(item) > 0) out << " " << item << "x" << global.getCollectItemNums(item);
        korvanel::TivUserDefaultManager::init();
        PropInventory* props = PropInventory::sharedPropInventory();
        out << "; gold " << korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->getCurrentGold(false)
            << "; props " << props->getFreezeNumber() << props->getTornadoNumber() << props->getBombNumber()
            << props->getAttackSpeedNumber() << props->getBloodNumber() << "; tutorial seen "
            << platform::UserDefault::getInstance().getIntegerForKey("firstshowhelp", 0);
        PropInventory::purgeSharedInventory();
        korvanel::TivUserDefaultManager::purgeSharedManager();
    });
    return out.str();
}

// Two wins of map 1-1 (three medals, then two with an item of the first theme), 5 gold, one of
// each prop, the tutorial seen; a battle of map 1-1 killed on its frame 1500.
const char* kFirstReleaseProgress =
    "open maps of theme 1: 1 2; medals: 3 0 0; harvest: 0 0 0; items: 1x1; gold 5; props 11111; tutorial seen 1";

}  // namespace

TEST(CompatibilityTest, TheFirstReleasesFilesKeepTheirProgressAndTheLeftBattleIsOfferedOrRefused)
{
    const fs::path dir = fs::temp_directory_path() / ("vantrobel-compat-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(VANTROBEL_FIXTURES) / "compat", dir / "data", fs::copy_options::recursive);
    ASSERT_EQ(progressOf(dir / "data"), kFirstReleaseProgress) << "read as they are";

    // Twice: the second start reads what the first wrote in today's form. A journal refused at the
    // first start is set aside then, so the second has nothing left to offer or to refuse.
    bool refusedBefore = false;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const fs::path trace = dir / "trace.jsonl";
        const testsupport::HostRun run =
            testsupport::runHost("--headless --seed 1 --frames 30 --start menu --data-dir " + (dir / "data").string() +
                                 " --trace " + trace.string());
        ASSERT_EQ(run.status, 0) << run.output;
        const bool offered = !testsupport::traceStory(testsupport::readLines(trace), {"resume-offered"}, {}).empty();
        const long lines = std::count(run.output.begin(), run.output.end(), '\n');
        if (offered || refusedBefore) {
            EXPECT_EQ(lines, 0) << run.output;
        } else {
            EXPECT_EQ(lines, 1) << run.output;
            EXPECT_NE(run.output.find("journal"), std::string::npos) << run.output;
            refusedBefore = true;
        }
        EXPECT_EQ(progressOf(dir / "data"), kFirstReleaseProgress);
    }
    fs::remove_all(dir);
}
