// What the battle map asks of the screen that hosts it: wave display, prompts, the outcome, the
// tutorial's questions, the overlays it opens over its tiles and the rewards it hands over. The
// battle screen implements it; without one the map asks nothing and opens no overlay.
#pragma once

#include "data/BattleResult.h"
#include "platform/base/Geometry.h"

#include <vector>

class TurretSelectorView;
class TurretUpgradeView;
class WaveLookaheadView;

class BattleScreenHooks {
public:
    virtual ~BattleScreenHooks() = default;

    virtual void updateCurWave(int wave) { (void)wave; }
    virtual void lastWarePrompt() {}
    // The outcome, once the map has recorded its result (recordBattleResult).
    virtual void showForPass(int totalWaves, const BattleResult& result)
    {
        (void)totalWaves;
        (void)result;
    }
    virtual void showForFail(int wave) { (void)wave; }
    // The coins in hand changed to `coins`.
    virtual void showCoinNums(int coins) { (void)coins; }

    // The overlays the map opens over its tiles, made once per map when the screen is given to it
    // (initGameLayer). An auto-released new node, or null for none: then free and turret tiles
    // answer no tap.
    virtual TurretSelectorView* createTurretSelector() { return nullptr; }
    virtual TurretUpgradeView* createTurretUpgrade() { return nullptr; }
    // The coming wave's strip and the early call's badge; null for none (the sign then answers no
    // tap either).
    virtual WaveLookaheadView* createWaveLookahead() { return nullptr; }
    // What the screen draws over the map and the overlays must stand clear of (its bars and their
    // toggle tab), in the map's space; a tap there reaches the screen, not the overlay.
    virtual std::vector<platform::Rect> overlayKeepOutAreas() const { return {}; }
    // What the coming wave's strip stands clear of besides the road: the same, and what the screen
    // slides in over the map's side.
    virtual std::vector<platform::Rect> lookaheadKeepOutAreas() const { return overlayKeepOutAreas(); }

    // A destroyed obstacle dropped a prop box of `kind` at `p`.
    virtual void createPropBox(int kind, platform::Vec2 p)
    {
        (void)kind;
        (void)p;
    }
    // A collection item was won: slide the collection panel in for `seconds`, and store one more of
    // item `item` (1-based kind; the screen reduces it into the panel's five slots).
    virtual void moveRightLayerBonus(float seconds) { (void)seconds; }
    virtual void saveBonusNumber(int item) { (void)item; }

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
    // An icon of the turret selector was tapped at `p` (built or not): the tutorial's build step.
    virtual void aftercreateTurretDoThings(platform::Vec2 p) { (void)p; }
    // The upgrade button was tapped (upgraded or not): the tutorial's upgrade step.
    virtual void isUpgradeTurret() {}
};
