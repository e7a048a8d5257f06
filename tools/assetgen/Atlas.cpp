// Trimming, shelf packing and the property-list text of an atlas.
#include "Atlas.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <map>

namespace assetgen {

namespace {

// Pixels left free between neighbouring frames and along the texture's edges.
constexpr int kPadding = 2;

// The kept rectangle in the picture's own pixels, with y counted down from the top.
struct Trim {
    int x, y, w, h;
};

// Finds the smallest box around the pixels that aren't fully transparent, then widens it where
// needed so that its centre lies a whole number of pixels from the picture's centre.
Trim trimOf(const Image& picture)
{
    // The bounds start inside out, so `right` is still -1 if no visible pixel turns up.
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Alpha is the top byte of a pixel; even the faintest non-zero alpha counts as
            // visible.
            if ((picture.at(x, y) >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {  // fully transparent: keep a small piece from the centre
        // Two or three pixels, matching the parity of the picture: a width of 7 keeps 3 starting
        // at 2, and a width of 1 keeps 1.
        const int w = std::min(picture.width, 2 + picture.width % 2);
        const int h = std::min(picture.height, 2 + picture.height % 2);
        return Trim{(picture.width - w) / 2, (picture.height - h) / 2, w, h};
    }
    Trim t{left, top, right - left + 1, bottom - top + 1};
    // Offsets must come out whole: the kept size needs the parity of the picture size.
    if ((picture.width - t.w) % 2 != 0) {
        // Grows to the right if there is room, else to the left. Room on the left is certain then,
        // because an odd difference means the box is narrower than the picture. With width 10 and
        // pixels 3 to 5 visible, the box grows from 3 to 4 wide and its offset is 0.
        if (t.x + t.w < picture.width)
            ++t.w;
        else
            --t.x, ++t.w;
    }
    if ((picture.height - t.h) % 2 != 0) {
        if (t.y + t.h < picture.height)
            ++t.h;
        else
            --t.y, ++t.h;
    }
    return t;
}

}  // namespace

Atlas::Atlas(std::string textureFileName) : textureFileName_(std::move(textureFileName)) {}

// Names must be unique across pictures and aliases, which only the asserts check. Clearing
// `trimmed_` makes the next packing trim afresh with the new picture.
void Atlas::add(const std::string& frameName, const Image& picture)
{
    assert(!picture.empty());
    assert(!has(frameName));
    pending_.push_back(Pending{frameName, picture});
    trimmed_ = false;
}

void Atlas::addAlias(const std::string& alias, const std::string& frameName)
{
    assert(has(frameName) && !has(alias));
    aliases_.emplace_back(alias, frameName);
}

bool Atlas::has(const std::string& frameName) const
{
    for (const auto& alias : aliases_) {
        if (alias.first == frameName) return true;
    }
    for (const Pending& p : pending_) {
        if (p.name == frameName) return true;
    }
    return false;
}

// Builds frames_ so that frames_[i] belongs to pending_[i], an order the packing code relies on
// until finishFrames sorts it away. The flag saves rescanning the pixels when page heights are
// tried repeatedly.
void Atlas::trimFrames()
{
    if (trimmed_) return;
    trimmed_ = true;
    frames_.clear();
    for (const Pending& p : pending_) {
        const Trim t = trimOf(p.picture);
        AtlasFrame f;
        f.name = p.name;
        f.sourceWidth = p.picture.width;
        f.sourceHeight = p.picture.height;
        f.trimX = t.x;
        f.trimY = t.y;
        f.width = t.w;
        f.height = t.h;
        // Doubling both centres keeps the sum in integers, and trimOf's parity rule makes the
        // halving exact. With width 10, x 2 and w 4 this gives (4 + 4 - 10) / 2 = -1, one pixel
        // left of centre. The next line swaps the signs because offsets count y upwards.
        f.offsetX = (2 * t.x + t.w - p.picture.width) / 2;
        f.offsetY = (p.picture.height - 2 * t.y - t.h) / 2;
        frames_.push_back(f);
    }
}

// Must run last in a packing, once x and y are set, since an alias copies them from its frame.
// Aliases go on the end, so the indices still match pending_ until the sort.
void Atlas::finishFrames()
{
    trimmed_ = false;  // the frames leave the order of the pictures
    for (const auto& alias : aliases_) {
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i].name != alias.second) continue;
            AtlasFrame copy = frames_[i];
            copy.name = alias.first;
            frames_.push_back(copy);
            break;
        }
    }
    std::sort(frames_.begin(), frames_.end(), [](const AtlasFrame& a, const AtlasFrame& b) { return a.name < b.name; });
}

namespace {

// Frames packed on shelves, tallest first: where each goes, and the height the page needs.
struct ShelfPlacement {
    std::vector<std::pair<int, int>> positions;  // in the order of the frames given
    int height = 0;
};

// Fills rows from left to right and opens a new one when a frame doesn't fit. `width` must be at
// least the widest frame plus padding on both sides, because a frame is placed on a fresh shelf
// without another check.
ShelfPlacement placeOnShelves(const std::vector<const AtlasFrame*>& frames, int width)
{
    std::vector<std::size_t> order(frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, and the caller lists the frames in a fixed order, so equal frames keep their order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const AtlasFrame& fa = *frames[a];
        const AtlasFrame& fb = *frames[b];
        if (fa.height != fb.height) return fa.height > fb.height;
        if (fa.width != fb.width) return fa.width > fb.width;
        return fa.name < fb.name;
    });
    ShelfPlacement placement;
    placement.positions.resize(frames.size());
    int x = kPadding, y = kPadding, shelf = 0;
    for (std::size_t i : order) {
        const AtlasFrame& f = *frames[i];
        // At width 64, a first frame 30 wide needs 2 + 30 + 2 = 34 and fits; a second starts at
        // 34, needs 66 and moves to the next shelf.
        if (x + f.width + kPadding > width) {
            y += shelf + kPadding;
            x = kPadding;
            shelf = 0;
        }
        placement.positions[i] = {x, y};
        x += f.width + kPadding;
        shelf = std::max(shelf, f.height);
    }
    // Rounds up to a multiple of 4: 24 stays 24, while 25 becomes 28.
    placement.height = (y + shelf + kPadding + 3) / 4 * 4;
    return placement;
}

}  // namespace

// Lays out the frames at several widths, then draws at the best one. It can be called again after
// more pictures are added, since finishFrames has the frames trimmed anew.
void Atlas::pack()
{
    trimFrames();
    std::vector<const AtlasFrame*> frames;
    int widest = 0;
    for (const AtlasFrame& f : frames_) {
        frames.push_back(&f);
        // The kept part of a picture may be at most 4092 pixels wide, so that with its padding it
        // fits the largest width tried.
        widest = std::max(widest, f.width + 2 * kPadding);
    }
    // Try every power-of-two width and keep the one with the smallest area (ties: the narrower).
    long bestArea = -1;
    int bestWidth = 0;
    for (int width = 64; width <= 4096; width *= 2) {
        if (width < widest) continue;
        const long area = static_cast<long>(width) * placeOnShelves(frames, width).height;
        if (bestArea < 0 || area < bestArea) {
            bestArea = area;
            bestWidth = width;
        }
    }
    // The trials kept only width and area, so the winning layout is computed once more; the same
    // input gives the same positions.
    const ShelfPlacement placement = placeOnShelves(frames, bestWidth);
    texture_ = Image(bestWidth, placement.height);
    textureWidth_ = texture_.width;
    textureHeight_ = texture_.height;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        AtlasFrame& f = frames_[i];
        f.x = placement.positions[i].first;
        f.y = placement.positions[i].second;
        // Frame and picture are matched by index, which holds only before finishFrames.
        blit(texture_, crop(pending_[i].picture, f.trimX, f.trimY, f.width, f.height), f.x, f.y);
    }
    finishFrames();
}

// The frames of several atlases with each picture that recurs (themes that share their enemies'
// looks) kept once: `unique` to place, `slotOf` giving each frame, atlas after atlas, its place
// in `unique`.
struct SharedFrames {
    // Points into the atlases' own frames_, so these pointers are good only until finishFrames
    // adds to or sorts that list.
    std::vector<const AtlasFrame*> unique;
    // Frames showing pictures A, B, A give 0, 1, 0, with two entries in `unique`.
    std::vector<std::size_t> slotOf;
    std::vector<Image> pictures;  // the kept part of each unique frame
};

// Pictures count as the same when size and pixels of their kept parts match. The size belongs in
// the key because 2 x 6 and 3 x 4 pixels can hold the same sequence. Trim and offset stay with
// each frame, so pictures with different borders can still share a place.
SharedFrames Atlas::framesOnOnePage(const std::vector<Atlas*>& atlases)
{
    SharedFrames shared;
    std::map<std::pair<std::pair<int, int>, std::vector<std::uint32_t>>, std::size_t> seen;
    for (Atlas* atlas : atlases) {
        atlas->trimFrames();
        for (std::size_t i = 0; i < atlas->frames_.size(); ++i) {
            const AtlasFrame& f = atlas->frames_[i];
            Image kept = crop(atlas->pending_[i].picture, f.trimX, f.trimY, f.width, f.height);
            auto [found, fresh] = seen.try_emplace({{f.width, f.height}, kept.pixels}, shared.unique.size());
            if (fresh) {
                shared.unique.push_back(&f);
                shared.pictures.push_back(std::move(kept));
            }
            shared.slotOf.push_back(found->second);
        }
    }
    return shared;
}

// Trims the atlases but places nothing, so it can be called for trial groupings before
// packTogether.
int Atlas::pageHeightFor(const std::vector<Atlas*>& atlases, int pageWidth)
{
    return placeOnShelves(framesOnOnePage(atlases).unique, pageWidth).height;
}

Image Atlas::packTogether(const std::vector<Atlas*>& atlases, const std::string& pageFileName, int pageWidth)
{
    const SharedFrames shared = framesOnOnePage(atlases);
    const ShelfPlacement placement = placeOnShelves(shared.unique, pageWidth);
    Image page(pageWidth, placement.height);
    for (std::size_t slot = 0; slot < shared.unique.size(); ++slot)
        blit(page, shared.pictures[slot], placement.positions[slot].first, placement.positions[slot].second);
    // Counts on through the atlases in the order framesOnOnePage walked them, so the list and its
    // frames must not change in between. finishFrames may reorder an atlas only after its slots
    // have been read.
    std::size_t next = 0;
    for (Atlas* atlas : atlases) {
        for (AtlasFrame& f : atlas->frames_) {
            const std::size_t slot = shared.slotOf[next++];
            f.x = placement.positions[slot].first;
            f.y = placement.positions[slot].second;
        }
        atlas->textureFileName_ = pageFileName;
        // The page belongs to the caller; the atlas keeps only its size, which plist() needs.
        atlas->texture_ = Image();
        atlas->textureWidth_ = page.width;
        atlas->textureHeight_ = page.height;
        atlas->finishFrames();
    }
    return page;
}

// Call it after packing, when positions and texture size are set. Names go into the XML unescaped,
// so they must not contain characters such as & or <.
std::string Atlas::plist() const
{
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "    <dict>\n"
        "        <key>frames</key>\n"
        "        <dict>\n";
    // Only numbers are formatted here, and names of any length are appended to `out` directly. The
    // fixed text of the first block already takes just over 200 bytes, and snprintf would cut off
    // anything beyond the buffer.
    char line[256];
    for (const AtlasFrame& f : frames_) {
        out += "            <key>" + f.name + "</key>\n            <dict>\n";
        std::snprintf(line, sizeof line,
                      "                <key>frame</key>\n                <string>{{%d,%d},{%d,%d}}</string>\n"
                      "                <key>offset</key>\n                <string>{%d,%d}</string>\n"
                      "                <key>rotated</key>\n                <false/>\n",
                      f.x, f.y, f.width, f.height, f.offsetX, f.offsetY);
        out += line;
        std::snprintf(line, sizeof line,
                      "                <key>sourceColorRect</key>\n                <string>{{%d,%d},{%d,%d}}</string>\n"
                      "                <key>sourceSize</key>\n                <string>{%d,%d}</string>\n",
                      f.trimX, f.trimY, f.width, f.height, f.sourceWidth, f.sourceHeight);
        out += line;
        out += "            </dict>\n";
    }
    // Uses the stored size because texture_ is empty for an atlas on a shared page.
    std::snprintf(line, sizeof line, "{%d,%d}", textureWidth_, textureHeight_);
    out +=
        "        </dict>\n"
        "        <key>metadata</key>\n"
        "        <dict>\n"
        "            <key>format</key>\n            <integer>2</integer>\n"
        "            <key>realTextureFileName</key>\n            <string>" +
        textureFileName_ +
        "</string>\n"
        "            <key>size</key>\n            <string>" +
        std::string(line) +
        "</string>\n"
        "            <key>textureFileName</key>\n            <string>" +
        textureFileName_ +
        "</string>\n"
        "        </dict>\n"
        "    </dict>\n"
        "</plist>\n";
    return out;
}

}  // namespace assetgen
