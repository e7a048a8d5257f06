// Building the row of turret icons.
#include "screens/menus/TurretListSmall.h"

#include "data/GameGlobal.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"

using namespace platform;

// Lays out one icon per turret in a row of square cells, in the order of the list. The layer is
// created empty and then filled by initTurretListSmall, whose failure makes the whole creation
// return null.
TurretListSmall* TurretListSmall::create(const std::vector<TurretType>& list)
{
    TurretListSmall* layer = makeAutoreleased<TurretListSmall>();
    if (layer && !layer->initTurretListSmall(list)) return nullptr;
    return layer;
}

bool TurretListSmall::initTurretListSmall(const std::vector<TurretType>& list)
{
    // Three turrets give 210 by 70; an empty list gives a width of 0.
    setContentSize({kCellSize * list.size(), kCellSize});
    // Placed by its centre, unlike the full-screen layers.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    for (std::size_t i = 0; i < list.size(); ++i) {
        Sprite* icon = getTurretIconByType(list[i]);
        // A turret without an icon leaves its cell empty, so the others keep their places.
        if (!icon) continue;
        // Icon 2 is centred at 70 * 2 + 35 = 175.
        icon->setPosition(kCellSize * i + kCellSize / 2, kCellSize / 2);
        icon->setScale(0.6f);
        addChild(icon, 1);
    }
    return true;
}

Sprite* TurretListSmall::getTurretIconByType(int type)
{
    // The range check comes before the name lookup, so a number outside the turrets never reaches
    // it.
    if (type < TURRET_GOURD || type > TURRET_SNOWBALL) return nullptr;
    const std::string& name = GameGlobal::sharedGlobal().getTurretName(type);
    if (name.empty()) return nullptr;
    return Sprite::create("turretIcon/" + name + ".png");
}
