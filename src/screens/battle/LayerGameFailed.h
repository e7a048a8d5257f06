// The fail dialog: the wave reached out of the total, and back to map select, replay and other
// games.
#pragma once

#include "platform/scene/Layer.h"

#include <string>

namespace platform {
class Node;
}

class BattleDialogHost;
class TivNumber2;

class LayerGameFailed : public platform::Layer {
public:
    static LayerGameFailed* create(BattleDialogHost* screen, int level, int totalWaves, int currentWave);
    using platform::Layer::init;
    bool init(BattleDialogHost* screen, int level, int totalWaves, int currentWave);

    void onSelectMenu(platform::Node* sender);
    void onReStart(platform::Node* sender);
    void onMore(platform::Node* sender);

    TivNumber2* getWaveNumber() const { return waveNumber; }
    // The one line under the wave: what to try next time.
    void showTip(const std::string& tip);
    const std::string& getTip() const { return tip; }

private:
    BattleDialogHost* screen = nullptr;  // the parent
    int level = 0;
    platform::Node* board = nullptr;  // a child: what stands on the board, fitted to the screen
    TivNumber2* waveNumber = nullptr;
    std::string tip;
};
