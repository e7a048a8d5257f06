// The pop-up of turret icons the map opens beside a free tile: one icon per turret kind of the
// level, in one row of up to four or two rows of four.
#pragma once

#include "battle/BattleOverlays.h"
#include "platform/base/Vector.h"

#include <vector>

class TurretSelectorItem;

class TurretSelector : public TurretSelectorView {
public:
    static constexpr int kMaxItems = 8;

    static TurretSelector* create();
    bool init() override;

    void initTurretItemList(const std::vector<TurretType>& list) override;
    void show(int coins) override;
    void hide() override;
    void resetPosition();
    void check(int coins) override;
    int getTurretItemNum() const { return itemCount; }
    bool isUnderSomeOneTurret(platform::Vec2 p) const override;
    int getTurretType(platform::Vec2 p) const override;
    const platform::Vector<TurretSelectorItem>& getItems() const { return items; }
    // The icon under `p` (in the map's space), greyed or not, or null.
    TurretSelectorItem* itemUnder(platform::Vec2 p) const;

private:

    int itemCount = 0;
    platform::Vector<TurretSelectorItem> items;
};
