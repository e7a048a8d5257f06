// Where the map's flying bullets are, by tiles: each bullet is listed in every tile its hit box
// covers, so that an enemy or obstacle tests only the bullets near it, and gets them in the order
// of the map's bullet array (the order hits, kills and coins have always followed).
#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <vector>

class BulletBase;

// A bullet's place in the grid; the grid alone writes it.
struct BulletGridEntry {
    class BulletGrid* grid = nullptr;
    std::uint64_t order = 0;  // rises with every bullet the map adds: the array's order
    int firstColumn = 0, firstRow = 0, lastColumn = -1, lastRow = -1;
    std::uint64_t seenInQuery = 0;
};

class BulletGrid {
public:
    // Tiles of the battle map's 64-point grid; anything beyond the edge counts in the edge tiles.
    static constexpr float kCellSide = 64;
    static constexpr int kColumns = 14;
    static constexpr int kRows = 8;

    BulletGrid() = default;
    BulletGrid(const BulletGrid&) = delete;
    BulletGrid& operator=(const BulletGrid&) = delete;
    ~BulletGrid();

    // A bullet the map has just appended to its array.
    void add(BulletBase* bullet);
    // The bullet's hit box may have changed (it moved, turned or changed level).
    void moved(BulletBase* bullet);
    // The map lets the bullet go.
    void remove(BulletBase* bullet);

    // Every listed bullet whose hit box may meet `box`, each once, in array order, into `out`.
    void collect(const platform::Rect& box, std::vector<BulletBase*>& out);

    std::size_t size() const { return count; }

private:
    struct Cells {
        int firstColumn, firstRow, lastColumn, lastRow;
    };
    static Cells cellsOf(const platform::Rect& box);
    void place(BulletBase* bullet, const Cells& cells);
    void unplace(BulletBase* bullet);
    std::vector<BulletBase*>& cell(int column, int row) { return cells[row * kColumns + column]; }

    std::vector<BulletBase*> cells[kColumns * kRows];
    std::uint64_t queries = 0;
    std::size_t count = 0;
    static std::uint64_t nextOrder;  // shared by every map, so that orders never repeat
};
