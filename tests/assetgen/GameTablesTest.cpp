// The generator reads the game's price table instead of keeping a copy, and refuses a broken one.
#include "GameTables.h"
#include "Generator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Writes small price tables into a temporary folder and has loadGameTables read them back. One
// test follows a good table through the battle screen jobs into an AssetSink and looks for the
// resulting price frames; the other checks that bad tables are refused with a telling error. Each
// test gets its own folder, so no table carries over.
class GameTablesTest : public ::testing::Test {
protected:
    void writePrices(const std::string& text) { std::ofstream(folder / "turretcoin.txt") << text; }
    static std::string table(int firstBuildPrice)
    {
        // Only the first of the 18 records varies; the rest share 100 200 300, which keeps the
        // expected labels few.
        std::string text = "18\n" + std::to_string(firstBuildPrice) + " 180 260\n";
        for (int type = 1; type < 18; ++type) text += "100 200 300\n";
        return text;
    }
    testsupport::TempFolder scratch{"tables"};
    // Initialised from scratch, so it must stay declared after it.
    fs::path folder = scratch.path();
};

TEST_F(GameTablesTest, TheUpgradePanelShowsThePricesOfTheTableItReads)
{
    writePrices(table(750));
    assetgen::GameTables tables;
    std::string error;
    ASSERT_TRUE(assetgen::loadGameTables(folder.string(), tables, error)) << error;
    EXPECT_EQ(tables.prices.at(0), (std::vector<int>{750, 180, 260}));

    // All battle screen jobs are collected, but only the one with the matching name is run.
    std::vector<assetgen::Job> jobs;
    assetgen::addBattleScreenJobs(jobs, tables);
    assetgen::AssetSink sink("", platform::TextureKey{}, true);
    for (const assetgen::Job& job : jobs)
        if (job.name == "upgrade panel atlas") job.run(sink);
    // The selector shows the build price; the refund after building is four fifths of it.
    EXPECT_TRUE(sink.keptFrame("upgrade.plist", "price750.png").has_value());
    // 750 × 4 / 5 = 600.
    EXPECT_TRUE(sink.keptFrame("upgrade.plist", "price600.png").has_value());
    // The other kinds cost 100 to build, so their refund is 80.
    EXPECT_TRUE(sink.keptFrame("upgrade.plist", "price80.png").has_value());
    EXPECT_FALSE(sink.keptFrame("upgrade.plist", "price123.png").has_value()) << "a price of no table";
}

TEST_F(GameTablesTest, AMissingOrBrokenTableIsReportedByName)
{
    struct Case {
        const char* what;
        const char* text;  // null: no file
        const char* expected;
    };
    const Case cases[] = {
        {"missing", nullptr, "cannot read"},
        {"too few kinds", "17\n", "turretcoin.txt"},
        {"cut short", "18\n100 180 260\n120 200", "turretcoin.txt"},
    };
    for (const Case& c : cases) {
        // Removed first, so the case without text really finds no file.
        fs::remove(folder / "turretcoin.txt");
        if (c.text) writePrices(c.text);
        assetgen::GameTables tables;
        std::string error;
        EXPECT_FALSE(assetgen::loadGameTables(folder.string(), tables, error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
