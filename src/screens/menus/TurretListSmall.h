// A row of small turret icons: the turrets a map offers, shown under the map select's strip.
#pragma once

#include "data/TurretType.h"
#include "platform/scene/Layer.h"

#include <vector>

namespace platform {
class Sprite;
}

class TurretListSmall : public platform::Layer {
public:
    static constexpr float kCellSize = 70;

    static TurretListSmall* create(const std::vector<TurretType>& list);
    using platform::Layer::init;
    // Icon i at the centre of cell i, at 0.6 of its size; the layer is placed by its centre.
    bool initTurretListSmall(const std::vector<TurretType>& list);

    // The icon picture of `type`, or null for a number that is no turret.
    static platform::Sprite* getTurretIconByType(int type);
};
