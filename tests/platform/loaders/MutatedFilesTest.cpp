// Damaged map and atlas files, made by mutating good ones many times over: the loaders must refuse
// what they cannot read with one line, and never crash or read out of bounds (the sanitizer run
// of the suite is what makes this test bite).
#include "platform/base/Log.h"
#include "platform/sprites/PlistValue.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/tmx/TMXMapInfo.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

using namespace platform;

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string and no error, which is why the tests assert that each map and atlas fixture is not empty.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One damage of the kinds real files suffer: flipped bytes, a cut, a repeated or lost stretch.
std::string mutate(const std::string& original, std::mt19937& random)
{
    std::string text = original;
    // Needed before the helper below: its range is inclusive, 0 to size - 1, and with a size of 0
    // the unsigned subtraction would wrap round to a huge bound.
    if (text.empty()) return text;
    auto anywhere = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    switch (random() % 4) {
    case 0:
        // One to eight bytes are overwritten. A position can come up twice, and a new value can
        // equal the old one, so a round may leave the text as it was.
        for (int i = 0, flips = 1 + int(random() % 8); i < flips; ++i)
            text[anywhere(text.size())] = static_cast<char>(random() % 256);
        break;
    // The new length is at most size - 1, so at least one byte is lost and the result can be
    // empty.
    case 1: text.resize(anywhere(text.size())); break;
    case 2: {
        std::size_t from = anywhere(text.size());
        // Keeps the stretch inside the text: in 100 bytes, a start at 90 allows at most 10.
        std::size_t length = std::min<std::size_t>(text.size() - from, 1 + random() % 64);
        text.insert(anywhere(text.size()), text.substr(from, length));
        break;
    }
    default: {
        std::size_t from = anywhere(text.size());
        // The start is always inside the text, and erase stops at the end if fewer bytes remain
        // than asked for.
        text.erase(from, 1 + random() % 64);
        break;
    }
    }
    return text;
}

class MutatedFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs going on at the same time out of each other's files.
        folder = fs::temp_directory_path() / ("vantrobel-mutated-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(MutatedFilesTest, DamagedMapsLoadOrAreRefusedInOneLine)
{
    const fs::path fixtures = fs::path(VANTROBEL_FIXTURES) / "tmx";
    fs::copy_file(fixtures / "tiles.png", folder / "tiles.png");
    const std::string tileset = readFile(fixtures / "battle.tsx");
    // A fixed seed repeats the same damage on each run with the same standard library. The
    // generator is shared by all files and rounds, so a failing round can only be reached by
    // replaying those before it.
    std::mt19937 random(20261223);
    int refused = 0;
    for (const char* name :
         {"battle_csv.tmx", "battle_base64.tmx", "battle_zlib.tmx", "battle_gzip.tmx", "battle_xml.tmx"}) {
        const std::string map = readFile(fixtures / name);
        ASSERT_FALSE(map.empty()) << name;
        for (int round = 0; round < 150; ++round) {
            // Most rounds damage the map, some its external tileset.
            const bool damageTileset = round % 5 == 0;
            // Rounds 0, 5, 10 and so on damage the tileset, 30 of the 150, and the other 120
            // damage the map, never both. Each temporary stream closes at the end of its
            // statement, so both files are complete before the loader opens them.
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
            // Holds for maps that load as well as for refused ones: damage may not flood the log.
            EXPECT_LE(log.lineCount(), 2) << log.text();
            if (info) info->release();
        }
    }
    EXPECT_GT(refused, 0);  // the damage was real
}

TEST_F(MutatedFilesTest, DamagedAtlasesParseOrAreRefusedWithAReason)
{
    const fs::path fixtures = fs::path(VANTROBEL_FIXTURES) / "plist";
    std::mt19937 random(1223);
    int refused = 0;
    for (const char* name : {"format0.plist", "format1.plist", "format2.plist", "format3.plist"}) {
        const std::string atlas = readFile(fixtures / name);
        ASSERT_FALSE(atlas.empty()) << name;
        for (int round = 0; round < 300; ++round) {
            std::string error;
            auto root = PlistValue::parse(mutate(atlas, random), &error);
            if (root) {
                // Clears anything the parse left behind, so the check after a failed read sees
                // only the reason given by the read.
                error.clear();
                if (!SpriteAtlas::read(*root, &error))
                    EXPECT_FALSE(error.empty());
                else
                    continue;
            }
            // Reached when either stage refuses, the parse or the atlas read. An atlas that passes
            // both has already gone on to the next round.
            ++refused;
            EXPECT_FALSE(error.empty()) << name << " round " << round;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
