// A battle whose screen gives the map the plain stand-in overlays, with a turret list of the
// test's choosing, for the rules of building, upgrading, selling, props and items.
#pragma once

#include "battle/support/TestOverlays.h"
#include "battle/support/TurretFixture.h"

#include <vector>

namespace testsupport {

class BuildFixture : public TurretFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the battle on `fixtureName` with `turrets` as the level's list and the overlay screen.
    void startBuilding(const std::vector<TurretType>& turrets, const std::string& fixtureName = "serpentine.tmx");
    // The centre of the first free tile of the inner map at or after (column, row), row by row.
    platform::Vec2 freeTile(int column = 2, int row = 2) const;
    static platform::Vec2 tileCentre(int column, int row) { return {column * 64.0f + 32, row * 64.0f + 32}; }
    int tileAt(platform::Vec2 p) const { return map->tileStateByPos(p); }

    OverlayScreen screen;
    std::vector<TurretType> savedList;
};

}  // namespace testsupport
