// The two pop-ups the map opens over its tiles: the turret selector on a free tile and the upgrade
// and sell panel on a turret. The battle screen draws them; the map places, opens, closes and
// hit-tests them through these faces and does the building and the coins itself.
#pragma once

#include "battle/WaveLookahead.h"
#include "data/TurretType.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"

#include <vector>

class TurretBase;

class TurretSelectorView : public platform::Layer {
public:
    // What getTurretType answers for a greyed icon or a point under no icon: nothing is built.
    static constexpr int kNoTurret = 18;

    // One icon per entry of the level's turret list, laid out once.
    virtual void initTurretItemList(const std::vector<TurretType>& list) = 0;
    // Refreshes the grey states for `coins` in hand and pops the icons in.
    virtual void show(int coins) = 0;
    // Shrinks the icons and then parks the selector out of sight.
    virtual void hide() = 0;
    // Refreshes the grey states (the coins in hand changed to `coins` while it is open).
    virtual void check(int coins) = 0;
    // `p` in the map's space.
    virtual bool isUnderSomeOneTurret(platform::Vec2 p) const = 0;
    virtual int getTurretType(platform::Vec2 p) const = 0;
};

class TurretUpgradeView : public platform::Layer {
public:
    // Button slots around the turret: 1 above, 2 right, 3 below, 4 left.
    virtual void setUpgradeIconPosition(int slot) = 0;
    virtual void setSellIconPosition(int slot) = 0;
    virtual void initRange(TurretType type, TurretLevel level) = 0;
    // The upgrade button's price, greyed when `coins` in hand do not pay it.
    virtual void initSpriteUpgrade(TurretType type, TurretLevel level, int coins) = 0;
    virtual void initSellSprite(TurretType type, TurretLevel level) = 0;
    virtual int getUpgradePrice() const = 0;
    virtual int getSellPrice() const = 0;
    // Greys or ungreys the upgrade button for `coins` in hand.
    virtual void check(TurretBase* turret, int coins) = 0;
    // Where the two buttons stand in the map's space, once the panel is placed.
    virtual platform::Rect getUpgradeButtonArea() const { return {}; }
    virtual platform::Rect getSellButtonArea() const { return {}; }
    // `p` in the map's space.
    virtual bool isUnderBtnU(platform::Vec2 p) const = 0;
    virtual bool isUnderBtnR(platform::Vec2 p) const = 0;
};

// The calm's two signs: the strip that shows the coming wave, and the start sign's offer to call
// it now with the coins that pays. The map decides when each shows, what it says and where it
// stands (in the map's space); the screen draws them.
class WaveLookaheadView : public platform::Layer {
public:
    // The strip's size for these rows, before it is placed.
    virtual platform::Size previewSize(const std::vector<WavePreviewRow>& rows) const = 0;
    // Shows the strip of wave `wave` centred at `centre`.
    virtual void showPreview(int wave, const std::vector<WavePreviewRow>& rows, platform::Vec2 centre) = 0;
    virtual void hidePreview() = 0;
    // The offer's badge, centred at `centre` beside the start sign, saying the coins it pays now.
    virtual platform::Size earlyCallSize() const = 0;
    virtual void showEarlyCall(int coins, platform::Vec2 centre) = 0;
    virtual void hideEarlyCall() = 0;
    // Where the shown offer's badge stands, empty while it is hidden.
    virtual platform::Rect earlyCallArea() const = 0;
};
