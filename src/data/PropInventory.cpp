// Prop counts live in the store and are read from it once; every save is written through.
#include "data/PropInventory.h"

#include "framework/TivUserDefaultManager.h"
#include "platform/store/UserDefault.h"

#include <algorithm>
#include <string>

namespace {

const char* const kCountKeys[kPropKindCount] = {"refreezenum", "retornadonum", "rebombnum", "reattackspeednum",
                                                "rebloodnum"};
const std::string kMigratedKey = "vantrobelkeycheck";
const std::string kOldGoldKey = "currentGoldSO3";

platform::RefPtr<PropInventory>& sharedSlot()
{
    static platform::RefPtr<PropInventory> instance;
    return instance;
}

korvanel::TivUserDefaultManager& store() { return *korvanel::TivUserDefaultManager::sharedTivUserDefaultManager(); }

int index(PropKind kind) { return static_cast<int>(kind); }

}  // namespace

PropInventory* PropInventory::sharedPropInventory()
{
    platform::RefPtr<PropInventory>& slot = sharedSlot();
    if (!slot) slot = platform::makeAutoreleased<PropInventory>(CreateTag{});
    return slot.get();
}

void PropInventory::purgeSharedInventory() { sharedSlot().reset(); }

// The props, the flag and the gold reach the disk in one commit, so a start killed half-way
// simply migrates again next time and never loses the props or pays the old gold twice; and a
// first start waits for the disk once, not once a prop.
void PropInventory::init()
{
    PropInventory* props = sharedPropInventory();
    platform::UserDefault& plain = platform::UserDefault::getInstance();
    if (plain.getBoolForKey(kMigratedKey, false)) return;

    const std::pair<const char*, PropKind> moves[] = {
        {"freezenum", PropKind::FREEZE},   {"bombnum", PropKind::BOMB},
        {"tornadonum", PropKind::TORNADO}, {"attackspeednum", PropKind::ATTACK_SPEED},
        {"bloodnum", PropKind::BLOOD},
    };
    korvanel::TivUserDefaultManager::beginTransaction();
    for (const auto& [oldKey, kind] : moves) props->saveNumber(kind, plain.getIntegerForKey(oldKey, 1));

    plain.setBoolForKey(kMigratedKey, true);
    const int oldGold = plain.getIntegerForKey(kOldGoldKey, 0);
    if (oldGold > 0) store().addCurrentGold(oldGold);
    korvanel::TivUserDefaultManager::commitTransaction();
}

void PropInventory::refresh()
{
    const unsigned long long generation = korvanel::TivUserDefaultManager::cacheGeneration();
    if (read_ && readFrom_ == generation) return;
    // A count is never negative, whatever the store holds (an edited value, or an older layout's).
    for (int kind = 0; kind < kPropKindCount; ++kind)
        counts_[kind] = std::max(store().getIntegerForKey(kCountKeys[kind], 0), 0);
    readFrom_ = generation;
    read_ = true;
}

int PropInventory::getNumber(PropKind kind)
{
    refresh();
    return counts_[index(kind)];
}

void PropInventory::saveNumber(PropKind kind, int count)
{
    refresh();
    korvanel::TivUserDefaultManager::onRollback(
        [this, kind, before = counts_[index(kind)]] { counts_[index(kind)] = before; });
    counts_[index(kind)] = std::max(count, 0);
    store().setIntegerForKey(kCountKeys[index(kind)], counts_[index(kind)]);
}
