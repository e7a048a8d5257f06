// The win dialog: the waves held, the two bonus marks (crop untouched, all obstacles cleared) and
// the gold they earn, the medal, the harvest picture, and next level, other games and back to map select.
// Creating it credits the gold.
#pragma once

#include "platform/scene/Layer.h"

namespace platform {
class Node;
class Sprite;
}  // namespace platform

class LayerGamePlay;
class TivNumber2;

class LayerGameWin : public platform::Layer {
public:
    static constexpr int kGoldPerMark = 5;

    // `medal` is the one the battle earned (1 copper to 3 gold), shown on the board; 0 shows none.
    static LayerGameWin* create(LayerGamePlay* screen, int level, int totalWaves, int currentWave, bool cropUntouched,
                                bool obstaclesCleared, int medal = 0);
    using platform::Layer::init;
    bool init(LayerGamePlay* screen, int level, int totalWaves, int currentWave, bool cropUntouched,
              bool obstaclesCleared, int medal);

    void onNextLevel(platform::Node* sender);
    void onMore(platform::Node* sender);
    void onSelectMenu(platform::Node* sender);

    int getGoldEarned() const { return goldEarned; }
    TivNumber2* getWavesNumber() const { return wavesNumber; }
    // The gold reward's number, counting up from 0 to the gold earned.
    TivNumber2* getGoldNumber() const { return goldNumber; }
    platform::Sprite* getMedal() const { return medalSprite; }

    // Gold for the two marks.
    static int goldFor(bool cropUntouched, bool obstaclesCleared);

private:
    LayerGamePlay* screen = nullptr;  // the parent
    int level = 0;
    int goldEarned = 0;
    TivNumber2* wavesNumber = nullptr;
    TivNumber2* goldNumber = nullptr;
    platform::Node* board = nullptr;  // a child: what stands on the board, fitted to the screen
    platform::Sprite* medalSprite = nullptr;  // on the board
};
