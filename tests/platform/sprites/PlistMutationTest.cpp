// Damaged atlases, made by mutating good ones many times over: the reader must refuse what it cannot
// read with a reason, and never crash or read out of bounds (the sanitizer run makes this bite).
#include "platform/sprites/PlistValue.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/support/FileMutation.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::mutate;
using testsupport::readFile;

namespace {

namespace fs = std::filesystem;

TEST(PlistMutationTest, DamagedAtlasesParseOrAreRefusedWithAReason)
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
                error.clear();
                if (!SpriteAtlas::read(*root, &error))
                    EXPECT_FALSE(error.empty());
                else
                    continue;
            }
            ++refused;
            EXPECT_FALSE(error.empty()) << name << " round " << round;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
