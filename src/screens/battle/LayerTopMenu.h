// The strip along the top of a battle: coins, the wave counter, and the speed, pause, menu and help
// buttons. Every button forwards to the battle screen, its parent.
#pragma once

#include "platform/scene/Layer.h"

namespace platform {
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace platform

class BattleDialogHost;
class TivNumber2;

class LayerTopMenu : public platform::Layer {
public:
    static LayerTopMenu* create(BattleDialogHost* screen, int kind);
    using platform::Layer::init;
    bool init(BattleDialogHost* screen, int kind);

    void setLabelCurWave(int wave);
    void setLabelTotalWaves(int waves);
    void setLabelTotalCoins(int coins);
    // Back to the running look after a restart; the speed is not touched.
    void setSpeed();
    // The speed button showing normal speed, without asking the screen (a new attempt has set it).
    void showNormalSpeed();

    // The buttons' handlers.
    void onSpeedButton(platform::Node* sender);
    void onPauseButton(platform::Node* sender);
    void onMenuButton(platform::Node* sender);
    void onHelpButton(platform::Node* sender);

    bool isDoubleSpeed() const { return speedFlag; }
    bool isRunningLook() const { return runningFlag; }
    TivNumber2* getCurrentWaveNumber() const { return currentWave; }
    TivNumber2* getTotalWavesNumber() const { return totalWaves; }
    TivNumber2* getCoinNumber() const { return coins; }
    platform::MenuItemSprite* getNormalSpeedButton() const { return speed1; }
    platform::MenuItemSprite* getDoubleSpeedButton() const { return speed2; }

private:
    void showLook(bool running);
    void placeSpeedButtons();

    BattleDialogHost* screen = nullptr;  // the parent
    int kind = 1;
    bool speedFlag = false;
    bool runningFlag = true;
    // What the bar's positions are measured from: the visible left edge, and the visible top less
    // the design height, so that the bar hangs from the top of screens that crop the design
    // area's top and bottom.
    platform::Vec2 origin;
    TivNumber2* coins = nullptr;
    TivNumber2* currentWave = nullptr;
    TivNumber2* totalWaves = nullptr;
    platform::Sprite* pausedSign = nullptr;
    platform::Sprite* wavesLabel = nullptr;
    platform::MenuItemSprite* speed1 = nullptr;
    platform::MenuItemSprite* speed2 = nullptr;
    platform::MenuItemSprite* pauseButton = nullptr;
    platform::MenuItemSprite* resumeButton = nullptr;
};
