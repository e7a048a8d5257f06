// Where each prop button reaches the battle map: one function per prop, so that the map's own
// prop effects plug in at one place each.
#pragma once

#include "platform/base/Geometry.h"

class TivTMXTiledMap;

namespace mapprops {

// +1 crop health, never above its starting health; false (the prop kept) when the crop is whole.
bool addGorvoHP(TivTMXTiledMap& map);
// Every enemy on the map stands frozen for 5 s.
void propFreezeEnemy(TivTMXTiledMap& map);
// Every turret fires at double rhythm until restoreAttackSpeed.
void improveAttackSpeed(TivTMXTiledMap& map);
void restoreAttackSpeed(TivTMXTiledMap& map);
void createPropTornado(TivTMXTiledMap& map, platform::Vec2 at);
void createPropBomb(TivTMXTiledMap& map, platform::Vec2 at);

}  // namespace mapprops
