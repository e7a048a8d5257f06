// Atlas packing: frames never overlap, stay inside the texture, and the plist's numbers give back
// each picture exactly as drawn (trim and offset included).
#include "AssetSink.h"
#include "Atlas.h"
#include "PngWriter.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

using assetgen::Atlas;
using assetgen::AtlasFrame;
using assetgen::Image;

// A picture with an opaque block at (x, y, w, h) of a colour that identifies it.
Image block(int width, int height, int x, int y, int w, int h, std::uint32_t colour)
{
    // Pixels outside the block keep the value a new Image gives them; the rebuild check below
    // expects that to be 0 wherever trimming cut something off.
    Image image(width, height);
    for (int row = y; row < y + h; ++row) {
        // The top byte is alpha, so 0x112233 is stored as 0xff112233. The block has to lie inside
        // the picture, as nothing here clips it.
        for (int col = x; col < x + w; ++col) image.at(col, row) = 0xff000000u | colour;
    }
    return image;
}

struct Rect {
    int x, y, w, h;
};

Rect parseRect(const std::string& text)
{
    // Zeroed first, so that text that does not parse leaves known values. The check is non-fatal
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    Rect r{};
    EXPECT_EQ(std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h), 4) << text;
    return r;
}

// Maps frame name to field name to value. A plist without a "frames" section gives an empty map
// and no failure here, so callers check the size or the names they need.
std::map<std::string, std::map<std::string, std::string>> framesOf(const std::string& plist)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(plist.c_str()));
    std::map<std::string, std::map<std::string, std::string>> out;
    const pugi::xml_node top = doc.child("plist").child("dict");
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) != "frames") continue;
        const pugi::xml_node frames = key.next_sibling("dict");
        for (pugi::xml_node name = frames.child("key"); name; name = name.next_sibling("key")) {
            const pugi::xml_node dict = name.next_sibling("dict");
            for (pugi::xml_node field = dict.child("key"); field; field = field.next_sibling("key")) {
                const pugi::xml_node value = field.next_sibling();
                // A string element gives its text, any other its tag name: <false/> has no text
                // and comes back as "false", which is how "rotated" can be compared below.
                out[name.text().get()][field.text().get()] =
                    std::string(value.name()) == "string" ? value.text().get() : value.name();
            }
        }
    }
    return out;
}

// Uses nothing but the plist's numbers and the texture, as a reader of the atlas would: the frame
// says where to read, sourceColorRect where the pixels belong in the picture, and the two together
// must give back every pixel.
TEST(Atlas, PackedFramesStayApartInsideTheTextureAndRebuildTheirPictures)
{
    Atlas atlas("test.png");
    struct Case {
        const char* name;
        Image picture;
    };
    // Offsets are whole numbers, so the kept part must match the picture's size in parity. For
    // "corner.png" an exact trim of 9 columns from x 50 gives 2 * 50 + 9 - 64 = 45, which no whole
    // offset doubles to; keeping 10 columns gives 46, an offset of 23.
    const std::vector<Case> cases = {
        {"full.png", block(40, 30, 0, 0, 40, 30, 0x112233)},
        {"corner.png", block(64, 64, 50, 3, 9, 7, 0x445566)},    // odd trim on both axes
        {"centre.png", block(33, 21, 10, 5, 12, 11, 0x778899)},  // odd picture size
        {"empty.png", Image(9, 9)},                              // nothing drawn at all
        {"tall.png", block(10, 200, 2, 0, 6, 200, 0xaabbcc)},
        {"wide.png", block(300, 12, 0, 2, 300, 8, 0xddeeff)},
    };
    for (const Case& c : cases) atlas.add(c.name, c.picture);
    atlas.addAlias("again.png", "corner.png");
    // Every picture and alias is added before packing, and the texture and plist are read only
    // after it.
    atlas.pack();

    const Image& texture = atlas.texture();
    const auto frames = framesOf(atlas.plist());
    // One more than the cases, for the alias.
    ASSERT_EQ(frames.size(), cases.size() + 1);
    std::vector<Rect> placed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& f = frames.at(c.name);
        EXPECT_EQ(f.at("rotated"), "false");
        const Rect frame = parseRect(f.at("frame"));
        const Rect source = parseRect(f.at("sourceColorRect"));
        int offsetX = 0, offsetY = 0, sourceW = 0, sourceH = 0;
        ASSERT_EQ(std::sscanf(f.at("offset").c_str(), "{%d,%d}", &offsetX, &offsetY), 2);
        ASSERT_EQ(std::sscanf(f.at("sourceSize").c_str(), "{%d,%d}", &sourceW, &sourceH), 2);
        EXPECT_EQ(sourceW, c.picture.width);
        EXPECT_EQ(sourceH, c.picture.height);
        // These four checks are fatal because the pixel loop reads the texture at these
        // coordinates, and a frame outside it would be read out of bounds.
        ASSERT_GE(frame.x, 0);
        ASSERT_GE(frame.y, 0);
        ASSERT_LE(frame.x + frame.w, texture.width);
        ASSERT_LE(frame.y + frame.h, texture.height);
        // The frame is stored at its own scale, so the pixel loop can map one to the other by a
        // plain shift.
        EXPECT_EQ(frame.w, source.w);
        EXPECT_EQ(frame.h, source.h);
        // The offset is the kept part's centre relative to the picture's centre, y up.
        EXPECT_EQ(2 * offsetX, 2 * source.x + source.w - sourceW);
        // Both sides are doubled to stay in whole numbers, so an offset rounded from a half pixel
        // fails. The sign is opposite to x because rows count downwards: a part kept near the top
        // has a small source.y and a positive offset.
        EXPECT_EQ(2 * offsetY, sourceH - 2 * source.y - source.h);
        // Every pixel of the picture comes back: inside the kept part from the texture, outside it transparent.
        for (int y = 0; y < sourceH; ++y) {
            for (int x = 0; x < sourceW; ++x) {
                const bool kept = x >= source.x && x < source.x + source.w && y >= source.y && y < source.y + source.h;
                const std::uint32_t got = kept ? texture.at(frame.x + x - source.x, frame.y + y - source.y) : 0u;
                ASSERT_EQ(got, c.picture.at(x, y)) << x << "," << y;
            }
        }
        // Compares with the frames placed before this one, so each pair is checked once. Frames
        // that share an edge count as apart, since the far edges are exclusive.
        for (const Rect& other : placed) {
            const bool apart = frame.x + frame.w <= other.x || other.x + other.w <= frame.x ||
                               frame.y + frame.h <= other.y || other.y + other.h <= frame.y;
            EXPECT_TRUE(apart);
        }
        placed.push_back(frame);
    }
    // The alias points at the same rectangle as its original, which is why it is not among the
    // cases: the overlap check would reject it.
    EXPECT_EQ(frames.at("again.png").at("frame"), frames.at("corner.png").at("frame"));
}

TEST(Atlas, MetadataNamesTheTextureAndItsSize)
{
    Atlas atlas("sheet.png");
    atlas.add("a.png", block(20, 20, 0, 0, 20, 20, 0x123456));
    atlas.pack();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(atlas.plist().c_str()));
    std::map<std::string, std::string> meta;
    const pugi::xml_node top = doc.child("plist").child("dict");
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) != "metadata") continue;
        const pugi::xml_node dict = key.next_sibling("dict");
        for (pugi::xml_node field = dict.child("key"); field; field = field.next_sibling("key")) {
            meta[field.text().get()] = field.next_sibling().text().get();
        }
    }
    EXPECT_EQ(meta["format"], "2");
    EXPECT_EQ(meta["textureFileName"], "sheet.png");
    // Compared with the texture as packed, so the packer is free to choose another size.
    EXPECT_EQ(meta["size"],
              "{" + std::to_string(atlas.texture().width) + "," + std::to_string(atlas.texture().height) + "}");
}

// Atlases of different folders packed on one shared page: each plist keeps its own frames and
// names the page from its folder, and a picture two atlases show is on the page once.
TEST(AtlasPages, AtlasesOfAPageGroupShareOnePageAndKeepTheirFrames)
{
    // The process id keeps test processes running at the same time out of each other's folders;
    // whatever an earlier process with the same id left is removed before the sink is made.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vantrobel-atlas-pages-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    assetgen::AssetSink sink(root.string(), platform::TextureKey{}, true);
    const Image shared = block(30, 20, 2, 2, 26, 16, 0x336699);
    struct Entry {
        std::string plist;
        std::string frame;
        Image picture;
    };
    const std::vector<Entry> entries = {
        {"turret/a.plist", "aBase.png", block(40, 40, 0, 0, 40, 40, 0x112233)},
        {"turret/a.plist", "aShared.png", shared},
        {"subject/subject1/enemy/enemy.plist", "enemyWalk.png", block(24, 50, 4, 0, 16, 50, 0x445566)},
        {"subject/subject1/enemy/enemy.plist", "enemyShared.png", shared},
        {"accessory.plist", "bar.png", block(60, 8, 0, 0, 60, 8, 0x778899)},
    };
    std::map<std::string, Atlas> atlases;
    // try_emplace creates the atlas at a plist's first entry and returns the existing one
    // afterwards, so both frames of "turret/a.plist" land in one atlas. The name given here must
    // give way to the page's, which the checks on the plist text and on the files confirm.
    for (const Entry& e : entries) atlases.try_emplace(e.plist, "unused.png").first->second.add(e.frame, e.picture);
    // The atlases are handed over without a call to pack, and all of them go in before writePages;
    // positions are read back only from the plists written then.
    for (auto& [plist, atlas] : atlases) sink.addToPages("turret/page", plist, atlas);
    sink.writePages();
    ASSERT_TRUE(sink.ok());

    const std::map<std::string, std::string> expectedTexture = {
        {"turret/a.plist", "page1.png"},
        {"subject/subject1/enemy/enemy.plist", "../../../turret/page1.png"},
        {"accessory.plist", "turret/page1.png"},
    };
    // Keyed by frame name alone, which works because the names in `entries` differ across the
    // plists.
    std::map<std::string, Rect> placed;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.plist + " " + e.frame);
        std::ifstream in(root / e.plist);
        // A file that could not be opened leaves the text empty; it then fails to parse, and the
        // missing frame ends the test.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto frames = framesOf(text);
        ASSERT_TRUE(frames.count(e.frame));
        // The tags are part of the search, so "page1.png" is not found inside "turret/page1.png".
        EXPECT_NE(text.find("<string>" + expectedTexture.at(e.plist) + "</string>"), std::string::npos);
        const auto kept = sink.keptFrame(e.plist, e.frame);
        ASSERT_TRUE(kept.has_value());
        // The whole picture is compared, margins included: "enemyWalk.png" draws 16 of its 24
        // columns, and the empty ones must come back too.
        EXPECT_EQ(kept->pixels, e.picture.pixels) << "the frame gives back its picture from the page";
        placed[e.frame] = parseRect(frames.at(e.frame).at("frame"));
    }
    // Both plists name the same page, so equal corners mean that the shared picture was placed
    // once.
    EXPECT_EQ(std::vector<int>({placed["aShared.png"].x, placed["aShared.png"].y}),
              std::vector<int>({placed["enemyShared.png"].x, placed["enemyShared.png"].y}));
    EXPECT_TRUE(std::filesystem::exists(root / "turret/page1.png"));
    EXPECT_FALSE(std::filesystem::exists(root / "turret/unused.png"));
    std::filesystem::remove_all(root);
}

}  // namespace
