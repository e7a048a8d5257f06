// The layers hold: no file of the tree includes a header of a layer above its own, a tool uses only the
// layers its rule names, and the check refuses a wrong include wherever it is written.
#include "layering/support/IncludeLayers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using layering::describe;
using layering::findViolations;
using layering::findViolationsInText;
using layering::Violation;

std::string describeAll(const std::vector<Violation>& violations)
{
    std::string text;
    for (const Violation& violation : violations) text += describe(violation) + "\n";
    return text;
}

TEST(IncludeLayersTest, TheTreeKeepsItsLayers)
{
    const std::vector<Violation> violations = findViolations(VANTROBEL_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << describeAll(violations);
}

// Layers that are not written yet are checked as soon as their folders appear.
TEST(IncludeLayersTest, ATreeWithWrongIncludesIsRefusedFileByFile)
{
    const std::vector<Violation> violations = findViolations(VANTROBEL_FIXTURES "/layering");
    std::vector<std::string> described;
    for (const Violation& violation : violations) described.push_back(describe(violation));
    EXPECT_EQ(described, (std::vector<std::string>{
                             "src/battle/BattleMap.cpp:5: #include \"screens/BattleScreen.h\": "
                             "screens is a layer above battle",
                             "src/platform/base/Random.cpp:4: #include \"data/TurretType.h\": "
                             "data is a layer above platform",
                             "tests/battle/BattleMapProbe.cpp:4: #include \"screens/BattleScreen.h\": "
                             "screens is a layer above battle",
                             "tools/levels/main.cpp:3: #include \"screens/BattleScreen.h\": "
                             "tools/levels may not use src/screens",
                         }));
}

// One line put into a file of the real tree, and what the check says of it ("" when it is allowed).
struct Probe {
    const char* file;
    const char* line;
    const char* reason;
};

void PrintTo(const Probe& probe, std::ostream* out) { *out << probe.file << ": " << probe.line; }

class IncludeProbe : public ::testing::TestWithParam<Probe> {};

TEST_P(IncludeProbe, IsJudgedByTheFileItReaches)
{
    const Probe& probe = GetParam();
    const std::vector<Violation> violations =
        findViolationsInText(VANTROBEL_SOURCE_DIR, probe.file, std::string("// probe\n") + probe.line + "\n");
    if (*probe.reason == '\0') {
        EXPECT_TRUE(violations.empty()) << describeAll(violations);
        return;
    }
    ASSERT_EQ(violations.size(), 1u) << describeAll(violations);
    EXPECT_EQ(violations[0].file, probe.file);
    EXPECT_EQ(violations[0].reason, probe.reason);
    if (violations[0].line != 0) {
        EXPECT_EQ(violations[0].line, 2);
        EXPECT_NE(std::string(probe.line).find(violations[0].include), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Probes, IncludeProbe,
    ::testing::Values(
        // The platform knows nothing of the game, however the include is spelt.
        Probe{"src/platform/base/Random.cpp", "#include \"data/TurretType.h\"", "data is a layer above platform"},
        Probe{"src/platform/base/Random.cpp", "#include \"../../data/TurretType.h\"", "data is a layer above platform"},
        Probe{"src/platform/base/Random.cpp", "  #  include <data/TurretType.h>", "data is a layer above platform"},
        Probe{"src/platform/base/Random.cpp", "// #include \"data/TurretType.h\"", ""},
        Probe{"src/platform/base/Random.cpp", "#include <SDL.h>", ""},
        Probe{"src/platform/base/Random.cpp", "#include \"Random.h\"", ""},
        // Each layer uses those below it and none above.
        Probe{"src/framework/TivUtility.cpp", "#include \"platform/base/Random.h\"", ""},
        Probe{"src/data/GameGlobal.cpp", "#include \"framework/TivUtility.h\"", ""},
        Probe{"src/data/GameGlobal.cpp", "#include \"presentation/AnimationManager.h\"",
              "presentation is a layer above data"},
        Probe{"src/framework/TivUtility.cpp", "#include \"data/TurretType.h\"", "data is a layer above framework"},
        Probe{"src/battle/Probe.cpp", "#include \"presentation/AnimationManager.h\"", ""},
        Probe{"src/app/Probe.cpp", "#include \"presentation/AnimationManager.h\"", ""},
        Probe{"src/platform/scene/Probe.cpp", "#include \"platform/support/StageFixture.h\"",
              "game code may not use tests/platform"},
        // The tools use the layers their rules name.
        Probe{"tools/assetgen/Probe.cpp", "#include \"data/TurretType.h\"", ""},
        Probe{"tools/assetgen/Probe.cpp", "#include \"presentation/AnimationManager.h\"",
              "tools/assetgen may not use src/presentation"},
        Probe{"tools/encipher/main.cpp", "#include \"platform/base/Random.h\"", ""},
        Probe{"tools/encipher/main.cpp", "#include \"framework/TivUtility.h\"",
              "tools/encipher may not use src/framework"},
        // A suite uses its own layer's code and the support of the suites below it.
        Probe{"tests/data/Probe.cpp", "#include \"framework/support/StoreFixture.h\"", ""},
        Probe{"tests/platform/Probe.cpp", "#include \"framework/support/StoreFixture.h\"",
              "framework is a layer above platform"},
        Probe{"tests/platform/Probe.cpp", "#include \"data/TurretType.h\"", "data is a layer above platform"},
        Probe{"tests/assetgen/Probe.cpp", "#include \"presentation/AnimationManager.h\"", ""},
        // A folder without a rule is refused until it gets one.
        Probe{"src/sound/Mixer.cpp", "#include \"platform/base/Random.h\"",
              "src/sound is in no layer: give it a rule in tests/layering/support/IncludeLayers.cpp"},
        Probe{"tools/mapedit/main.cpp", "#include \"platform/base/Random.h\"",
              "tools/mapedit is in no layer: give it a rule in tests/layering/support/IncludeLayers.cpp"}));

}  // namespace
