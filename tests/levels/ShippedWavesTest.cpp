// Every enemy kind of a theme comes in the shipped waves of that theme: none is drawn, tuned and
// shown in the help for a player who never meets it.
#include "LevelKinds.h"

#include "battle/WaveFile.h"
#include "battle/units/UnitTypes.h"
#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(ShippedWavesTest, EveryEnemyTypeOfEachThemeComesInItsWaves)
{
    for (int theme = 1; theme <= levels::kThemes; ++theme) {
        std::set<int> met;
        for (int map = 1; map <= levels::kMapsPerTheme; ++map) {
            const std::string file = std::string(VANTROBEL_ASSET_ROOT) + "/data/subject" + std::to_string(theme) +
                                     "/map" + std::to_string(map) + ".txt";
            const auto text = platform::FileUtils::getInstance().getStringFromFile(file);
            ASSERT_TRUE(text) << file;
            WaveList list;
            std::string error;
            ASSERT_TRUE(parseWaveFile(*text, list, error)) << file << ": " << error;
            for (const auto& [wave, types] : list.waves) met.insert(types.begin(), types.end());
        }
        const int first = kEnemyKindsPerGroup * (theme - 1) + 1;
        for (int type = first; type < first + kEnemyKindsPerGroup; ++type)
            EXPECT_TRUE(met.count(type)) << "enemy type " << type << " never comes in theme " << theme;
    }
}
