// Prop counts live only in the store; nothing is cached here.
#include "data/PropInventory.h"

#include "framework/TivUserDefaultManager.h"
#include "platform/store/UserDefault.h"

#include <algorithm>
#include <string>

namespace {

const std::string kFreezeKey = "refreezenum";
const std::string kTornadoKey = "retornadonum";
const std::string kBombKey = "rebombnum";
const std::string kAttackSpeedKey = "reattackspeednum";
const std::string kBloodKey = "rebloodnum";
const std::string kMigratedKey = "vantrobelkeycheck";
const std::string kOldGoldKey = "currentGoldSO3";

platform::RefPtr<PropInventory>& sharedSlot()
{
    static platform::RefPtr<PropInventory> instance;
    return instance;
}

korvanel::TivUserDefaultManager& store() { return *korvanel::TivUserDefaultManager::sharedTivUserDefaultManager(); }

// A count is never negative, whatever the store holds (an edited value, or an older layout's).
int readCount(const std::string& key) { return std::max(store().getIntegerForKey(key, 0), 0); }

void writeCount(const std::string& key, int count) { store().setIntegerForKey(key, std::max(count, 0)); }

}  // namespace

PropInventory* PropInventory::sharedPropInventory()
{
    platform::RefPtr<PropInventory>& slot = sharedSlot();
    if (!slot) slot = platform::makeAutoreleased<PropInventory>(CreateTag{});
    return slot.get();
}

void PropInventory::purgeSharedInventory() { sharedSlot().reset(); }

// The prop copies come first and may safely run twice. The flag and the gold are committed
// together by the gold's flush, so a start killed half-way simply migrates again next time and
// never loses the props or pays the old gold twice.
void PropInventory::init()
{
    sharedPropInventory();
    platform::UserDefault& plain = platform::UserDefault::getInstance();
    if (plain.getBoolForKey(kMigratedKey, false)) return;

    const std::pair<const char*, const std::string*> moves[] = {
        {"freezenum", &kFreezeKey},           {"bombnum", &kBombKey},   {"tornadonum", &kTornadoKey},
        {"attackspeednum", &kAttackSpeedKey}, {"bloodnum", &kBloodKey},
    };
    for (const auto& [oldKey, newKey] : moves) writeCount(*newKey, plain.getIntegerForKey(oldKey, 1));

    plain.setBoolForKey(kMigratedKey, true);
    const int oldGold = plain.getIntegerForKey(kOldGoldKey, 0);
    if (oldGold > 0) store().addCurrentGold(oldGold);
    plain.flush();
}

int PropInventory::getFreezeNumber() { return readCount(kFreezeKey); }
int PropInventory::getTornadoNumber() { return readCount(kTornadoKey); }
int PropInventory::getBombNumber() { return readCount(kBombKey); }
int PropInventory::getAttackSpeedNumber() { return readCount(kAttackSpeedKey); }
int PropInventory::getBloodNumber() { return readCount(kBloodKey); }

void PropInventory::saveFreezeNumber(int count) { writeCount(kFreezeKey, count); }
void PropInventory::saveToradoNumber(int count) { writeCount(kTornadoKey, count); }
void PropInventory::saveBombNumber(int count) { writeCount(kBombKey, count); }
void PropInventory::saveAttackSpeedNumber(int count) { writeCount(kAttackSpeedKey, count); }
void PropInventory::saveBloodNumber(int count) { writeCount(kBloodKey, count); }
