// What the battle map asks of the screen that hosts it: wave display, prompts, the outcome and the
// tutorial's questions. The battle screen implements it; without one the map asks nothing.
#pragma once

class BattleScreenHooks {
public:
    virtual ~BattleScreenHooks() = default;

    virtual void updateCurWave(int wave) { (void)wave; }
    virtual void lastWarePrompt() {}
    virtual void showForPass(int totalWaves, int medal)
    {
        (void)totalWaves;
        (void)medal;
    }
    virtual void showForFail(int wave) { (void)wave; }
    virtual void showCoinNums() {}

    // The first-time tutorial on theme 1, map 1 holds the start while it shows its steps.
    virtual int getFirstShowHelp() const { return 1; }
    virtual bool isBuildHintShown() const { return false; }
    virtual bool isUpgradeStepDone() const { return true; }
    virtual void focusFire(float delay) { (void)delay; }
    virtual void focusFireForObstacle() {}
    virtual void createPropHelp() {}
    // Focus fire was used; a tap landed on an obstacle tile.
    virtual void removeFocusFireThings() {}
    virtual void removeSecondWavePauseGameThings() {}
};
