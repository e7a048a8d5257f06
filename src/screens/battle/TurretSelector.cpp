// Laying out, opening, closing and hit-testing the turret selector.
#include "screens/battle/TurretSelector.h"

#include "platform/actions/Actions.h"
#include "screens/battle/TurretSelectorItem.h"

#include <cmath>

using platform::Vec2;

// Lays the icons out in a grid, opens and closes it by scaling each icon, and finds the icon under
// a point. Both hit tests go through itemUnder; the grey state last set by show or check then
// decides whether a turret type comes back. The list has to be filled before show, and hide ends
// by parking the node off the screen.
TurretSelector* TurretSelector::create() { return platform::makeAutoreleased<TurretSelector>(); }

bool TurretSelector::init()
{
    if (!TurretSelectorView::init()) return false;
    setContentSize(platform::Size(0, 0));
    return true;
}

void TurretSelector::initTurretItemList(const std::vector<TurretType>& list)
{
    for (TurretSelectorItem* item : items) item->removeFromParent(true);
    items.clear();
    itemCount = static_cast<int>(list.size());
    // Entries past the eighth get no icon, while itemCount keeps the size of the whole list.
    const int laidOut = std::min(itemCount, kMaxItems);
    for (int i = 0; i < laidOut; ++i) {
        TurretSelectorItem* item = TurretSelectorItem::create();
        item->initTurretByType(list[i]);
        // Up to four in a row; five or more fill an upper row of four first.
        const float x = 35.0f + 60.0f * static_cast<float>(i % 4);
        // With six kinds, index 5 lands at (95, 35), the second place of the lower row.
        const float y = itemCount <= 4 ? 35.0f : (i < 4 ? 105.0f : 35.0f);
        item->setPosition(x, y);
        addChild(item, 1);
        items.pushBack(item);
    }
    setContentSize(itemCount <= 4 ? platform::Size(60.0f * static_cast<float>(itemCount), 70)
                                  : platform::Size(240, 140));
}

void TurretSelector::show(int coins)
{
    stopAllActions();  // a close just before must not park it again once it is open
    for (TurretSelectorItem* item : items) {
        item->setGrayVisible(coins);
        item->stopAllActions();
        item->setScale(0.1f);
        item->runAction(platform::ScaleTo::create(0.1f, 1.0f));
    }
}

void TurretSelector::hide()
{
    for (TurretSelectorItem* item : items) {
        item->stopAllActions();
        item->runAction(platform::ScaleTo::create(0.1f, 0.1f));
    }
    stopAllActions();
    // The delay lasts as long as the icons' shrinking, so the selector moves away only once they
    // are small.
    runAction(platform::Sequence::create(platform::DelayTime::create(0.1f),
                                         platform::CallFunc::create([this] { resetPosition(); })));
}

void TurretSelector::resetPosition() { setPosition(-300, -300); }

void TurretSelector::check(int coins)
{
    for (TurretSelectorItem* item : items) item->setGrayVisible(coins);
}

TurretSelectorItem* TurretSelector::itemUnder(Vec2 p) const
{
    if (!getParent()) return nullptr;
    const Vec2 local = convertToNodeSpace(getParent()->convertToWorldSpace(p));
    for (TurretSelectorItem* item : items) {
        const Vec2& c = item->getPosition();
        // Each icon answers in a 60 by 60 square. The comparison is strict, so a point midway
        // between two neighbours in a row hits neither.
        if (std::abs(c.x - local.x) < 30 && std::abs(c.y - local.y) < 30) return item;
    }
    return nullptr;
}

bool TurretSelector::isUnderSomeOneTurret(Vec2 p) const { return itemUnder(p) != nullptr; }

int TurretSelector::getTurretType(Vec2 p) const
{
    TurretSelectorItem* item = itemUnder(p);
    // A grey icon gives the same answer as a miss; isUnderSomeOneTurret tells the two apart.
    if (!item || item->isGrayable()) return kNoTurret;
    return item->getTurretType();
}
