// Damaged maps, made by mutating good ones many times over: the reader must refuse what it cannot
// read with one line, and never crash or read out of bounds (the sanitizer run makes this bite).
#include "platform/base/Log.h"
#include "platform/support/FileMutation.h"
#include "platform/tmx/TMXMapInfo.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;
using testsupport::mutate;
using testsupport::readFile;

namespace {

namespace fs = std::filesystem;

TEST(TmxMutationTest, DamagedMapsLoadOrAreRefusedInOneLine)
{
    testsupport::TempFolder scratch("mutated-maps");
    const fs::path folder = scratch.path();
    const fs::path fixtures = fs::path(VANTROBEL_FIXTURES) / "tmx";
    fs::copy_file(fixtures / "tiles.png", folder / "tiles.png");
    const std::string tileset = readFile(fixtures / "battle.tsx");
    std::mt19937 random(20261223);
    int refused = 0;
    for (const char* name :
         {"battle_csv.tmx", "battle_base64.tmx", "battle_zlib.tmx", "battle_gzip.tmx", "battle_xml.tmx"}) {
        const std::string map = readFile(fixtures / name);
        ASSERT_FALSE(map.empty()) << name;
        for (int round = 0; round < 150; ++round) {
            // Most rounds damage the map, some its external tileset.
            const bool damageTileset = round % 5 == 0;
            std::ofstream(folder / "battle.tsx", std::ios::binary)
                << (damageTileset ? mutate(tileset, random) : tileset);
            std::ofstream(folder / "map.tmx", std::ios::binary) << (damageTileset ? map : mutate(map, random));
            LogCapture log;
            std::string error;
            TMXMapInfo* info = TMXMapInfo::create((folder / "map.tmx").string(), &error);
            if (!info) {
                ++refused;
                EXPECT_FALSE(error.empty()) << name << " round " << round;
                EXPECT_EQ(error.find('\n'), std::string::npos) << error;
            }
            EXPECT_LE(log.lineCount(), 2) << log.text();
            if (info) info->release();
        }
    }
    EXPECT_GT(refused, 0);  // the damage was real
}

}  // namespace
