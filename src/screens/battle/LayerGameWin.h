// The win dialog: the waves held, the two bonus marks (crop untouched, all obstacles cleared) and
// the gold they earned, the medal, the harvest picture, and next level, other games and back to map select.
// It shows the battle's result as recorded (recordBattleResult has paid the gold already).
#pragma once

#include "data/BattleResult.h"
#include "platform/scene/Layer.h"

namespace platform {
class Node;
class Sprite;
}  // namespace platform

class BattleDialogHost;
class TivNumber2;

class LayerGameWin : public platform::Layer {
public:
    // The result's medal (1 copper to 3 gold) shows on the board; 0 shows none.
    static LayerGameWin* create(BattleDialogHost* screen, int level, int totalWaves, int currentWave,
                                const BattleResult& result);
    using platform::Layer::init;
    bool init(BattleDialogHost* screen, int level, int totalWaves, int currentWave, const BattleResult& result);

    void onNextLevel(platform::Node* sender);
    void onMore(platform::Node* sender);
    void onSelectMenu(platform::Node* sender);

    int getGoldEarned() const { return goldEarned; }
    TivNumber2* getWavesNumber() const { return wavesNumber; }
    // The gold reward's number, counting up from 0 to the gold earned.
    TivNumber2* getGoldNumber() const { return goldNumber; }
    platform::Sprite* getMedal() const { return medalSprite; }

private:
    BattleDialogHost* screen = nullptr;  // the parent
    int level = 0;
    int goldEarned = 0;
    TivNumber2* wavesNumber = nullptr;
    TivNumber2* goldNumber = nullptr;
    platform::Node* board = nullptr;  // a child: what stands on the board, fitted to the screen
    platform::Sprite* medalSprite = nullptr;  // on the board
};
