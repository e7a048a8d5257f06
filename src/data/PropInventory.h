// The player's stock of the five props, kept in the scrambled store and held in memory, and the
// one-time move of the older plain layout of gold and props into the scrambled keys.
#pragma once

#include "platform/base/Ref.h"

#include <array>

// In the order of the battle journal's head.
enum class PropKind { FREEZE, TORNADO, BOMB, ATTACK_SPEED, BLOOD };
inline constexpr int kPropKindCount = 5;

class PropInventory : public platform::Ref {
public:
    static PropInventory* sharedPropInventory();
    // Drops the instance (tests).
    static void purgeSharedInventory();

    // Makes sure the instance exists and runs the migration; called once at start-up after
    // TivUserDefaultManager::init().
    static void init();

    // Counts are never negative: a negative count is read, and stored, as 0. Reads come from
    // memory; a save is written through to the store at once, or with the transaction around it.
    int getNumber(PropKind kind);
    void saveNumber(PropKind kind, int count);

    int getFreezeNumber() { return getNumber(PropKind::FREEZE); }
    int getTornadoNumber() { return getNumber(PropKind::TORNADO); }
    int getBombNumber() { return getNumber(PropKind::BOMB); }
    int getAttackSpeedNumber() { return getNumber(PropKind::ATTACK_SPEED); }
    int getBloodNumber() { return getNumber(PropKind::BLOOD); }
    void saveFreezeNumber(int count) { saveNumber(PropKind::FREEZE, count); }
    void saveToradoNumber(int count) { saveNumber(PropKind::TORNADO, count); }
    void saveBombNumber(int count) { saveNumber(PropKind::BOMB, count); }
    void saveAttackSpeedNumber(int count) { saveNumber(PropKind::ATTACK_SPEED, count); }
    void saveBloodNumber(int count) { saveNumber(PropKind::BLOOD, count); }

    // For the factory behind sharedPropInventory().
    struct CreateTag {};
    PropInventory() = default;
    bool init(CreateTag) { return true; }

private:
    // Reads the five counts again when the store they came from changed.
    void refresh();

    std::array<int, kPropKindCount> counts_{};
    unsigned long long readFrom_ = 0;
    bool read_ = false;
};
