// The win dialog: the waves held, the two bonus marks (crop untouched, all obstacles cleared) and
// the gold they earn, the harvest picture, and next level, other games and back to map select.
// Creating it credits the gold.
#pragma once

#include "platform/scene/Layer.h"

namespace platform {
class Node;
}

class LayerGamePlay;
class TivNumber2;

class LayerGameWin : public platform::Layer {
public:
    static constexpr int kGoldPerMark = 5;

    static LayerGameWin* create(LayerGamePlay* screen, int level, int totalWaves, int currentWave, bool cropUntouched,
                                bool obstaclesCleared);
    using platform::Layer::init;
    bool init(LayerGamePlay* screen, int level, int totalWaves, int currentWave, bool cropUntouched,
              bool obstaclesCleared);

    void onNextLevel(platform::Node* sender);
    void onMore(platform::Node* sender);
    void onSelectMenu(platform::Node* sender);

    int getGoldEarned() const { return goldEarned; }
    TivNumber2* getWavesNumber() const { return wavesNumber; }

    // Gold for the two marks.
    static int goldFor(bool cropUntouched, bool obstaclesCleared);

private:
    LayerGamePlay* screen = nullptr;  // the parent
    int level = 0;
    int goldEarned = 0;
    TivNumber2* wavesNumber = nullptr;
};
