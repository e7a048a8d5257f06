// One theme's page of the sell shop: the card picture of its five collection items with the count
// the player holds of each.
#pragma once

#include "platform/scene/Node.h"

class TivNumber2;

class SelectBonusItem : public platform::Node {
public:
    static SelectBonusItem* create(int page);
    bool initMapIdx(int unused, int page);

    // Shows the count of the item of (page, slot) once the shop's ledger has sold n of it.
    void sellBounsnumber(int slot, int page, int n);
    TivNumber2* getCountNumber(int slot) const { return counts[slot - 1]; }

    // The display's x for a count on (page, slot).
    static float countX(int page, int slot, int count, bool afterSale);

private:
    int page = 1;
    TivNumber2* counts[5] = {};
};
