// Building a sell-shop page and lowering its counts.
#include "screens/shop/SelectBonusItem.h"

#include "data/GameGlobal.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "presentation/TivNumber2.h"
#include "screens/menus/MenuKit.h"

#include <algorithm>
#include <string>

using namespace platform;

namespace {

// The counts stand along the bottom of their slots, under the items.
constexpr float kCountY = 16;

// x of each count: one digit / two digits, by page and slot.
constexpr float kCountX[4][5][2] = {
    {{53, 47}, {154, 147}, {252, 245}, {363, 356}, {466, 458}},
    {{62, 54}, {158, 151}, {267, 260}, {364, 357}, {464, 456}},
    {{54, 49}, {159, 151}, {265, 258}, {359, 352}, {463, 456}},
    {{55, 49}, {161, 153}, {257, 251}, {363, 356}, {460, 454}},
};

// Pages and slots count from 1, stored items from 0 in runs of five: page 3, slot 2 is 5 * 2 + 1 =
// 11. Nothing is checked here, so callers pass values in range.
int itemOf(int page, int slot) { return 5 * (page - 1) + (slot - 1); }

}  // namespace

// Yields null when the page cannot be set up, so a half-built card never gets out.
SelectBonusItem* SelectBonusItem::create(int page)
{
    auto* item = makeAutoreleased<SelectBonusItem>();
    if (item && !item->initMapIdx(0, page)) return nullptr;
    return item;
}

// Page and slot are clamped, which keeps the table lookup in bounds. A count of 12 on page 2, slot
// 3 gives 260, a count of 9 gives 267.
float SelectBonusItem::countX(int page, int slot, int count, bool afterSale)
{
    page = std::clamp(page, 1, 4);
    slot = std::clamp(slot, 1, 5);
    // The one place where afterSale matters: this count then stands at 55 instead of the table's
    // 53.
    if (afterSale && page == 1 && slot == 1 && count < 10) return 55;
    return kCountX[page - 1][slot - 1][count < 10 ? 0 : 1];
}

bool SelectBonusItem::initMapIdx(int, int cardPage)
{
    page = std::clamp(cardPage, 1, 4);
    Sprite* picture = menus::fileSprite("shop/bonuspage" + std::to_string(page) + ".png");
    // With its lower left corner on the node's origin, the picture shares its coordinates with the
    // counts placed below.
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    addChild(picture);
    setContentSize(picture->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    const GameGlobal& global = GameGlobal::sharedGlobal();
    for (int slot = 1; slot <= 5; ++slot) {
        const int count = global.getCollectItemNums(itemOf(page, slot));
        TivNumber2* number = TivNumber2::create(count, 16, 42, 37, 2);
        number->setScale(0.7f);
        number->setPosition(countX(page, slot, count, false), kCountY);
        addChild(number, 1);
        counts[slot - 1] = number;
    }
    return true;
}

void SelectBonusItem::sellBounsnumber(int slot, int cardPage, int)
{
    if (slot < 1 || slot > 5) return;
    // The shop's ledger has already taken the items sold from the counts; the card shows it.
    const int count = GameGlobal::sharedGlobal().getCollectItemNums(itemOf(cardPage, slot));
    TivNumber2* number = counts[slot - 1];
    number->setNumberWithAnimation(count);
    number->setPosition(countX(cardPage, slot, count, true), kCountY);
}
