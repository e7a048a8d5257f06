// The tiles of the bullets: listing, moving, letting go and collecting in array order.
#include "battle/BulletGrid.h"

#include "battle/bullets/BulletBase.h"

#include <algorithm>
#include <cmath>

// Lists bullets by tile so that a query reads just the tiles its box covers. The tile range is
// kept in the bullet's own entry: place stores it and unplace reads it back, so the two must stay
// paired. The lists hold plain pointers, so a bullet must leave the grid before it is destroyed.
std::uint64_t BulletGrid::nextOrder = 1;

namespace {
// Hit boxes are widened by this much before they are binned, so that a test on the very edge of a
// tile never misses a bullet through rounding.
constexpr float kSlack = 1;

// With 14 columns, 130 gives column 2, -5 gives 0 and 900 gives 13. The limits are checked before
// the cast, because casting a float beyond the range of int is undefined.
int clampedCell(float coordinate, int cellCount)
{
    const float cell = std::floor(coordinate / BulletGrid::kCellSide);
    if (!(cell >= 0)) return 0;  // also a coordinate that is not a number
    if (cell >= static_cast<float>(cellCount)) return cellCount - 1;
    return static_cast<int>(cell);
}
}  // namespace

BulletGrid::~BulletGrid()
{
    // Bullets may outlive the grid; a pointer left here would make a later add to another grid
    // call remove on a destroyed one.
    for (std::vector<BulletBase*>& list : cells)
        for (BulletBase* bullet : list) bullet->gridEntry.grid = nullptr;
}

BulletGrid::Cells BulletGrid::cellsOf(const platform::Rect& box)
{
    // A box from x 65 to 127 lies in column 1, but widened to 64 and 128 it is listed in columns 1
    // and 2.
    return {clampedCell(box.getMinX() - kSlack, kColumns), clampedCell(box.getMinY() - kSlack, kRows),
            clampedCell(box.getMaxX() + kSlack, kColumns), clampedCell(box.getMaxY() + kSlack, kRows)};
}

void BulletGrid::add(BulletBase* bullet)
{
    BulletGridEntry& entry = bullet->gridEntry;
    // A bullet already listed, even here, is taken out first, so it is neither listed nor counted
    // twice; it then gets a new, later order.
    if (entry.grid) entry.grid->remove(bullet);
    entry.grid = this;
    entry.order = nextOrder++;
    ++count;
    place(bullet, cellsOf(bullet->hitBounds()));
}

void BulletGrid::moved(BulletBase* bullet)
{
    BulletGridEntry& entry = bullet->gridEntry;
    if (entry.grid != this) return;
    const Cells now = cellsOf(bullet->hitBounds());
    if (now.firstColumn == entry.firstColumn && now.firstRow == entry.firstRow && now.lastColumn == entry.lastColumn &&
        now.lastRow == entry.lastRow)
        return;
    // The old listing must go first, since place overwrites the range that unplace needs.
    unplace(bullet);
    place(bullet, now);
}

void BulletGrid::remove(BulletBase* bullet)
{
    BulletGridEntry& entry = bullet->gridEntry;
    // A second removal, or one for another grid's bullet, changes nothing and keeps the count
    // right.
    if (entry.grid != this) return;
    unplace(bullet);
    entry.grid = nullptr;
    --count;
}

void BulletGrid::place(BulletBase* bullet, const Cells& at)
{
    BulletGridEntry& entry = bullet->gridEntry;
    entry.firstColumn = at.firstColumn;
    entry.firstRow = at.firstRow;
    entry.lastColumn = at.lastColumn;
    entry.lastRow = at.lastRow;
    for (int row = at.firstRow; row <= at.lastRow; ++row)
        for (int column = at.firstColumn; column <= at.lastColumn; ++column) cell(column, row).push_back(bullet);
}

void BulletGrid::unplace(BulletBase* bullet)
{
    const BulletGridEntry& entry = bullet->gridEntry;
    for (int row = entry.firstRow; row <= entry.lastRow; ++row)
        for (int column = entry.firstColumn; column <= entry.lastColumn; ++column) {
            std::vector<BulletBase*>& list = cell(column, row);
            auto found = std::find(list.begin(), list.end(), bullet);
            if (found == list.end()) continue;
            *found = list.back();  // the order within a tile does not matter: collect sorts
            list.pop_back();
        }
}

void BulletGrid::collect(const platform::Rect& box, std::vector<BulletBase*>& out)
{
    out.clear();
    const Cells at = cellsOf(box);
    // The first query is number 1, so the 0 of a fresh entry reads as not yet seen.
    const std::uint64_t query = ++queries;
    for (int row = at.firstRow; row <= at.lastRow; ++row)
        for (int column = at.firstColumn; column <= at.lastColumn; ++column)
            for (BulletBase* bullet : cell(column, row)) {
                // A bullet listed in four tiles is met up to four times but goes out once.
                if (bullet->gridEntry.seenInQuery == query) continue;
                bullet->gridEntry.seenInQuery = query;
                out.push_back(bullet);
            }
    std::sort(out.begin(), out.end(),
              [](const BulletBase* a, const BulletBase* b) { return a->gridEntry.order < b->gridEntry.order; });
}
