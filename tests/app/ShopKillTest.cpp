// Killing the real game (SIGKILL) right after each write that reaches the disk while the player
// buys a prop or sells a collection item in the main menu's shop, then starting it again: the
// act is there wholly or not at all. Nothing gained, nothing lost.
#include "support/HostProcess.h"
#include "support/StoredValues.h"

#include "data/GameGlobal.h"
#include "data/PropInventory.h"

#include "BuildKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// What the act changes: the gold and the one count it trades for it.
struct Stock {
    int gold = 0;
    int count = 0;
    bool operator==(const Stock&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stock& stock)
{
    return out << stock.gold << " gold, count " << stock.count;
}

struct Act {
    const char* name;
    const char* start;  // where the host starts
    const char* tap;    // the one tap of the act, on frame 30
    Stock before;
    Stock after;
};

void PrintTo(const Act& act, std::ostream* out) { *out << act.name; }

// 20 gold buy a heal (10 gold); two items of the first kind, sold at 3 gold each, one sold.
const Act kActs[] = {
    {"buying a heal", "shop", "tap 667 60", {20, 1}, {10, 2}},
    {"selling an item", "shop:sell", "tap 548 64", {0, 2}, {3, 1}},
};

class ShopKillTest : public ::testing::TestWithParam<Act> {
protected:
    void SetUp() override { std::ofstream(script()) << "30 " << GetParam().tap << "\n"; }

    fs::path script() const { return dir / "act.script"; }

    // A player with the stock before the act, as an earlier run of the game left it.
    void prepare(const fs::path& data) const
    {
        const Stock before = GetParam().before;
        testsupport::withSaves(data, [] {
            GameGlobal global(buildkeys::kSaveFileKey);
            global.setCollectItemNums(0, 2);
        });
        testsupport::storeGold(data, before.gold);
    }

    // The stock as the saves and the store of `data` hold it.
    Stock stockOf(const fs::path& data) const
    {
        Stock stock;
        const bool selling = std::string(GetParam().start) == "shop:sell";
        testsupport::withSaves(data, [&stock, selling] {
            korvanel::TivUserDefaultManager::init();
            stock.gold = korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->getCurrentGold(false);
            if (selling) {
                stock.count = GameGlobal(buildkeys::kSaveFileKey).getCollectItemNums(0);
            } else {
                stock.count = PropInventory::sharedPropInventory()->getBloodNumber();
            }
            PropInventory::purgeSharedInventory();
            korvanel::TivUserDefaultManager::purgeSharedManager();
        });
        return stock;
    }

    testsupport::HostRun play(const fs::path& data, const std::string& environment) const
    {
        return testsupport::runHost("--headless --seed 1 --frames 60 --start " + std::string(GetParam().start) +
                                        " --data-dir " + data.string() + " --script " + script().string(),
                                    environment);
    }

    testsupport::TempFolder folder{"shop-kill"};
    fs::path dir = folder.path();
};

}  // namespace

TEST_P(ShopKillTest, AKillAfterAnyWriteLeavesTheActWhollyDoneOrNotAtAll)
{
    const Act& act = GetParam();
    int keptBefore = 0, keptAfter = 0;
    bool ranToTheEnd = false;
    // The run has a handful of writes to the disk (the first start's own among them); the kill
    // after the last of them comes before the end of the run, so the loop ends with a whole run.
    for (int write = 1; write <= 30 && !ranToTheEnd; ++write) {
        SCOPED_TRACE("killed after write " + std::to_string(write));
        const fs::path data = dir / ("data" + std::to_string(write));
        prepare(data);
        const testsupport::HostRun killed =
            play(data, "VANTROBEL_TEST_KILL_AFTER_DURABLE_WRITE=" + std::to_string(write));
        // The shell running the host reports a killed one as 128 + 9, or the kill reaches it too.
        ranToTheEnd = killed.status == 0;
        ASSERT_TRUE(ranToTheEnd || killed.status == -1 || killed.status == 137) << killed.output;

        const testsupport::HostRun again =
            testsupport::runHost("--headless --frames 2 --start menu --data-dir " + data.string());
        ASSERT_EQ(again.status, 0) << again.output;
        const Stock stock = stockOf(data);
        if (ranToTheEnd) {
            EXPECT_EQ(stock, act.after) << "a whole run";
        } else if (stock == act.after) {
            ++keptAfter;
        } else {
            EXPECT_EQ(stock, act.before) << "neither before nor after the act";
            ++keptBefore;
        }
        fs::remove_all(data);
    }
    EXPECT_TRUE(ranToTheEnd);
    // Kills fell both before the act's commit and after it.
    EXPECT_GT(keptBefore, 0);
    EXPECT_GT(keptAfter, 0);
}

INSTANTIATE_TEST_SUITE_P(BothActs, ShopKillTest, ::testing::ValuesIn(kActs));
