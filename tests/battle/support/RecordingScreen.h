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
    void showForPass(int totalWaves, const BattleResult& result) override
    {
        calls.push_back("showForPass " + std::to_string(totalWaves) + " " + std::to_string(result.medal));
        won = result;
    }
    void showForFail(int wave) override { calls.push_back("showForFail " + std::to_string(wave)); }

    std::vector<std::string> calls;
    BattleResult won;  // the result handed with the last showForPass
};

}  // namespace testsupport
