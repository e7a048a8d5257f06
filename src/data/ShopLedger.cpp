// Purchases and sales as transactions, and the recorded sale a start finishes.
#include "data/ShopLedger.h"

#include "data/GameGlobal.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Scrambled like every value of the store: "SERIAL COUNT0 COUNT1 ...".
const std::string kSaleKey = "shopsale";

korvanel::TivUserDefaultManager& store() { return *korvanel::TivUserDefaultManager::sharedTivUserDefaultManager(); }

// Serial 0 means that no sale is recorded; real serials start at 1. The counts are those of every
// item after the sale, not the change it made.
struct RecordedSale {
    int serial = 0;
    std::vector<int> counts;
};

RecordedSale recordedSale()
{
    RecordedSale sale;
    std::istringstream in(store().getStringForKey(kSaleKey, std::string()));
    // A record "7 3 0 2" gives serial 7 and counts 3, 0 and 2. Text that does not begin with a
    // number of at least 1 counts as no sale.
    if (!(in >> sale.serial) || sale.serial < 1) return {};
    for (int count = 0; in >> count;) sale.counts.push_back(count);
    return sale;
}

std::string recordOf(int serial, const std::vector<int>& counts)
{
    std::string text = std::to_string(serial);
    for (int count : counts) text += " " + std::to_string(count);
    return text;
}

}  // namespace

ShopLedger::Outcome ShopLedger::buyProp(PropKind kind, int price)
{
    korvanel::TivUserDefaultManager& gold = store();
    const int before = gold.getCurrentGold(false);
    if (before < price) return Outcome::TOO_LITTLE_GOLD;
    PropInventory* props = PropInventory::sharedPropInventory();
    korvanel::TivUserDefaultManager::beginTransaction();
    // This belongs inside the transaction: saveNumber also registers a rollback for the count it
    // holds in memory, next to the value it writes to the store.
    props->saveNumber(kind, props->getNumber(kind) + 1);
    gold.setCurrentGold(before - price);
    return korvanel::TivUserDefaultManager::commitTransaction() ? Outcome::DONE : Outcome::NOT_SAVED;
}

ShopLedger::Outcome ShopLedger::sellItem(GameGlobal& global, int item, int price)
{
    const int before = global.getCollectItemNums(item);
    if (before < 1) return Outcome::NO_ITEM_LEFT;

    std::vector<int> counts;
    for (int i = 0; i < global.getCollectItemCount(); ++i) counts.push_back(global.getCollectItemNums(i));
    counts[static_cast<std::size_t>(item)] = before - 1;
    // The new serial must exceed both the record's and the item file's, or the next start would
    // take the sale as already written: record 4 and file 6 give 7.
    const int serial = std::max(recordedSale().serial, global.getItemSaleSerial()) + 1;

    korvanel::TivUserDefaultManager& gold = store();
    korvanel::TivUserDefaultManager::beginTransaction();
    gold.addCurrentGold(price);
    gold.setStringForKey(kSaleKey, recordOf(serial, counts));
    // Nothing in `global` has changed yet, so a failed commit leaves the item counts in memory as
    // they were.
    if (!korvanel::TivUserDefaultManager::commitTransaction()) return Outcome::NOT_SAVED;

    // The sale stands from here on; a failed write of the item file is finished at the next start.
    global.setItemSaleSerial(serial);
    global.setCollectItemNums(item, before - 1);
    // The serial is set before this call because counts and serial go out in one file write.
    global.saveCollectItemNums(true);
    return Outcome::DONE;
}

void ShopLedger::finishInterruptedSale()
{
    if (recordedSale().serial > 0) finishInterruptedSale(GameGlobal::sharedGlobal());
}

void ShopLedger::finishInterruptedSale(GameGlobal& global)
{
    const RecordedSale sale = recordedSale();
    if (sale.serial == 0) return;
    // A finished sale leaves its record in the store, so equal serials are the normal case: 5
    // against 5 does nothing, 5 against 4 applies the counts.
    if (sale.serial <= global.getItemSaleSerial()) return;
    // The loop below indexes the recorded counts by item, so both lengths must agree first.
    if (static_cast<int>(sale.counts.size()) != global.getCollectItemCount()) {
        platform::logWarning("the item sale recorded in the store does not fit collectitem.txt (" +
                             std::to_string(sale.counts.size()) + " counts for " +
                             std::to_string(global.getCollectItemCount()) + " items); it is dropped");
        store().deleteValueForKey(kSaleKey);
        return;
    }
    for (int item = 0; item < global.getCollectItemCount(); ++item)
        global.setCollectItemNums(item, sale.counts[static_cast<std::size_t>(item)]);
    global.setItemSaleSerial(sale.serial);
    // If this write fails, the record stays and the file keeps its lower serial, so the next start
    // comes through here again.
    const bool saved = global.saveCollectItemNums(true);
    platform::logWarning(std::string("the last item sale had been paid but not yet taken from collectitem.txt; ") +
                         (saved ? "it is now" : "it is held until the file can be written"));
}
