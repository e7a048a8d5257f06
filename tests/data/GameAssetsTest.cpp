// The shipped data files in the built asset root: complete, consistent, and worth playing.
#include "data/DataFileParser.h"
#include "data/GameGlobal.h"
#include "framework/TivUtility.h"
#include "support/TempFolder.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include "BuildKeys.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string kRoot = VANTROBEL_BUILD_DIR "/assets/";

// The tests read the built assets directly, with no override root in front. The writable folder is
// a fresh temporary one, so no earlier save can stand in for a shipped default.
class GameAssetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::FileUtils& files = platform::FileUtils::getInstance();
        files.clearSearchPaths();
        files.setAssetRoot(kRoot);
        files.setWritablePath(writable.path());
    }
    void TearDown() override
    {
        platform::FileUtils::getInstance().setAssetRoot("");
        platform::FileUtils::getInstance().setWritablePath("");
    }
    testsupport::TempFolder writable;
};

// Beams and shots are brought to one scale so that they can be compared. A beam with a hurt of 2
// gives 120 a second; a shot with a hurt of 30 and a delay of 1.5 gives 20. The delay divides, so
// it must not be 0 for the shooting kinds.
float damagePerSecond(const GameGlobal& global, int type, int level)
{
    const bool continuous = type == TURRET_ELECTRONIC_BALL || type == TURRET_FIRE_GOURD;
    // The beams hurt on every frame at 60 frames per second; the others once per attack delay.
    return continuous ? global.getTurretHurt(type, level) * 60.0f
                      : global.getTurretHurt(type, level) / global.getTurretAttackDelay(type, level);
}

}  // namespace

TEST_F(GameAssetsTest, ProgressionDefaultsAreANewPlayer)
{
    const char key = buildkeys::kSaveFileKey;
    const std::string subjectRaw = testsupport::readFile(kRoot + "data/subject.txt");
    ThemeTable subject;
    std::string error;
    // Parsing the raw text has to fail first. Otherwise a file shipped in plain form could go
    // unnoticed.
    EXPECT_FALSE(DataFileParser::parseThemeTable(subjectRaw, subject, error)) << "the default must be scrambled";
    ASSERT_TRUE(
        DataFileParser::parseThemeTable(korvanel::TivUtility::simpleDecrypt255(subjectRaw, key), subject, error))
        << error;
    ASSERT_EQ(subject.size(), 4u);
    for (const auto& [theme, maps] : subject) {
        ASSERT_EQ(maps.size(), 20u);
        for (std::size_t map = 0; map < maps.size(); ++map) {
            // Only the first map of theme 1 is open to a new player; the other 79 entries must be
            // 0.
            EXPECT_EQ(maps[map], theme == 1 && map == 0 ? 1 : 0) << theme << "-" << map + 1;
        }
    }
    std::vector<int> items;
    ASSERT_TRUE(DataFileParser::parseItemCounts(
        korvanel::TivUtility::simpleDecrypt255(testsupport::readFile(kRoot + "data/collectitem.txt"), key), items,
        error))
        << error;
    EXPECT_EQ(items, std::vector<int>(20, 0));
    // Unlike the two files above, these are parsed as they are, without decryption.
    for (const char* name : {"data/harvest.txt", "data/medal.txt"}) {
        ThemeTable table;
        ASSERT_TRUE(DataFileParser::parseThemeTable(testsupport::readFile(kRoot + name), table, error)) << error;
        EXPECT_EQ(table, (ThemeTable{{1, std::vector<int>(20, 0)},
                                     {2, std::vector<int>(20, 0)},
                                     {3, std::vector<int>(20, 0)},
                                     {4, std::vector<int>(20, 0)}}))
            << name;
    }
}

TEST_F(GameAssetsTest, EveryMapHasItsTablesAndLoadsWithoutAWarning)
{
    // The capture has to exist before the data object, because the constructor loads the static
    // tables and its warnings would otherwise be missed.
    platform::LogCapture log;
    GameGlobal global(buildkeys::kSaveFileKey);
    EXPECT_EQ(log.lineCount(), 0) << log.text();
    ASSERT_TRUE(global.areStaticTablesLoaded());
    for (int theme = 1; theme <= 4; ++theme) {
        global.setCurrentTheme(theme);
        for (int map = 1; map <= 20; ++map) {
            global.setCurrentLevel(map);
            // The health table is loaded for the current theme and level, so both are set before
            // this call, and the lookups below depend on its success.
            ASSERT_TRUE(global.initEnemyHPandEnhance()) << theme << "-" << map;
            for (int kind = 1; kind <= 13; ++kind) {
                EXPECT_GT(global.getBasedHPbyEnemyID(kind), 0.0f) << theme << "-" << map << " kind " << kind;
                // Waves count from 0 and each is compared with the one before, so the loop starts
                // at 1. Over waves 0 to 29 the rate may stay level but never fall.
                for (int wave = 1; wave < 30; ++wave) {
                    EXPECT_GE(global.getEnhanceRatebyEnemyID(kind, wave),
                              global.getEnhanceRatebyEnemyID(kind, wave - 1));
                }
            }
            // The first wave of kind 1 is the base line: its health is the table's value,
            // multiplied by exactly 1.
            EXPECT_EQ(global.getEnhanceRatebyEnemyID(1, 0), 1.0f);
        }
    }
}

TEST_F(GameAssetsTest, EveryTurretIsUsefulAndEveryUpgradeWorthItsPrice)
{
    GameGlobal global(buildkeys::kSaveFileKey);
    for (int type = 0; type < kTurretTypeCount; ++type) {
        float spent = 0.0f;
        // Starting from 0 makes the first level pass the same check as the upgrades: it must do
        // some damage, and each later level strictly more than the one before.
        float previousDps = 0.0f;
        for (int level = 0; level < kTurretLevelCount; ++level) {
            const int price = global.getTurretCoinNums(type, level);
            // Price and delay are asserted, not just expected, because both are used as divisors
            // below.
            ASSERT_GT(price, 0) << global.getTurretName(type);
            ASSERT_GT(global.getTurretAttackDelay(type, level), 0.0f) << global.getTurretName(type);
            const float dps = damagePerSecond(global, type, level);
            EXPECT_GT(dps, previousDps) << global.getTurretName(type) << " level " << level + 1;
            if (level > 0) {
                EXPECT_GE(global.getTurretAttackRange(type, level), global.getTurretAttackRange(type, level - 1));
                // What the upgrade adds per coin is at least what building the turret gave per coin.
                const float buildRate = damagePerSecond(global, type, 0) / global.getTurretCoinNums(type, 0);
                // A turret that costs 100 and deals 20 a second gives 0.2 per coin, so an upgrade
                // for 150 must add at least 30 a second.
                EXPECT_GE((dps - previousDps) / price, buildRate)
                    << global.getTurretName(type) << " level " << level + 1;
            }
            spent += static_cast<float>(price);
            previousDps = dps;
        }
        // A turret reaches past its own tile (tiles are 64 points).
        EXPECT_GT(global.getTurretAttackRange(type, 0), 64) << global.getTurretName(type);
        // The sum covers building the turret and every upgrade, so this limits the full cost of
        // one turret at its top level.
        EXPECT_LE(spent, 1300.0f) << global.getTurretName(type);
    }
}

// Each kind is introduced on one map, with its hint picture, and offered from then on.
TEST_F(GameAssetsTest, TurretKindsAreIntroducedOneAtATime)
{
    GameGlobal global(buildkeys::kSaveFileKey);
    // The gourd counts as known from the start, so it is never taken for a new kind and needs no
    // hint picture.
    std::set<int> known = {TURRET_GOURD};
    for (int theme = 1; theme <= 4; ++theme) {
        global.setCurrentTheme(theme);
        for (int map = 1; map <= 20; ++map) {
            // The list is asked for by map number alone, so the theme has to be set beforehand.
            const std::vector<TurretType> list = global.getCurrentTurretList(map);
            const std::string where = std::to_string(theme) + "-" + std::to_string(map);
            ASSERT_FALSE(list.empty()) << where;
            EXPECT_LE(list.size(), 8u) << where << ": the selector shows at most eight";
            // A set drops duplicates, so equal sizes mean that no turret is listed twice.
            EXPECT_EQ(std::set<TurretType>(list.begin(), list.end()).size(), list.size()) << where;
            std::vector<int> fresh;
            for (TurretType type : list) {
                if (!known.count(type)) fresh.push_back(type);
            }
            // The check on the hint below looks only at the first new kind, so the test stops here
            // if a map brings in two.
            ASSERT_LE(fresh.size(), 1u) << where;
            const int hint = global.getNewPtIdx({theme, map});
            if (fresh.empty()) {
                EXPECT_EQ(hint, 0) << where;
            } else {
                // The picture number is the turret type plus 2, so type 3 must give hint 5. A map
                // without a new kind must give 0.
                EXPECT_EQ(hint, fresh.front() + 2) << where << ": picture newt" << fresh.front() + 2 << ".png";
                known.insert(fresh.front());
            }
        }
    }
    // By the last map every kind must have been offered at least once, the gourd included.
    EXPECT_EQ(known.size(), static_cast<std::size_t>(kTurretTypeCount));
    EXPECT_EQ(global.getNewPtIdx({1, 1}), 0) << "the first map has the tutorial instead";
}
