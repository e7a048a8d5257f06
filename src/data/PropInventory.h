// The player's stock of the five props, kept in the scrambled store, and the one-time move of the
// older plain layout of gold and props into the scrambled keys.
#pragma once

#include "platform/base/Ref.h"

class PropInventory : public platform::Ref {
public:
    static PropInventory* sharedPropInventory();
    // Drops the instance (tests).
    static void purgeSharedInventory();

    // Makes sure the instance exists and runs the migration; called once at start-up after
    // TivUserDefaultManager::init().
    static void init();

    // Counts are never negative: a negative count is read, and stored, as 0.
    int getFreezeNumber();
    int getTornadoNumber();
    int getBombNumber();
    int getAttackSpeedNumber();
    int getBloodNumber();
    void saveFreezeNumber(int count);
    void saveToradoNumber(int count);
    void saveBombNumber(int count);
    void saveAttackSpeedNumber(int count);
    void saveBloodNumber(int count);

    // For the factory behind sharedPropInventory().
    struct CreateTag {};
    PropInventory() = default;
    bool init(CreateTag) { return true; }
};
