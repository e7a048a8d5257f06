// A battle screen that only writes down what the map asked of it.
#pragma once

#include "battle/BattleScreenHooks.h"

#include <string>
#include <vector>

namespace testsupport {

class RecordingScreen : public BattleScreenHooks {
public:
    void updateCurWave(int wave) override { calls.push_back("updateCurWave " + std::to_string(wave)); }
    void lastWarePrompt() override { calls.push_back("lastWarePrompt"); }
    void showForPass(int totalWaves, int medal) override
    {
        calls.push_back("showForPass " + std::to_string(totalWaves) + " " + std::to_string(medal));
    }
    void showForFail(int wave) override { calls.push_back("showForFail " + std::to_string(wave)); }

    std::vector<std::string> calls;
};

}  // namespace testsupport
