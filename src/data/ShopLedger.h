// The shops' two acts, each one transaction across a kill: a purchase (gold for a prop) and a
// sale (a collection item for gold).
//
// A purchase changes two values of the store, committed by one SQLite transaction: both or
// neither. A sale changes the gold in the store and an item count in "collectitem.txt", which no
// single commit covers. Its one commit point is the store's: in the same transaction as the new
// gold it records the sale, numbered, with every item count after it. The item file, written
// next, names the last sale it holds. A start that finds a recorded sale the item file does not
// hold yet (killed in between, or the file could not be written) gives the file the recorded
// counts. A sale is therefore either wholly there or not at all, whatever stops the game.
#pragma once

#include "data/PropInventory.h"

class GameGlobal;

class ShopLedger {
public:
    enum class Outcome {
        DONE,
        TOO_LITTLE_GOLD,
        NO_ITEM_LEFT,
        // The store could not be written; nothing changed.
        NOT_SAVED,
    };

    // One `kind` for `price` gold.
    static Outcome buyProp(PropKind kind, int price);
    // One of collection item `item` of `global` (the game's, sharedGlobal()) for `price` gold.
    static Outcome sellItem(GameGlobal& global, int item, int price);

    // At start-up, once the store is open: finishes a sale whose item file a stop kept from
    // being written. The game's progression is loaded only when a sale waits.
    static void finishInterruptedSale();
    static void finishInterruptedSale(GameGlobal& global);
};
