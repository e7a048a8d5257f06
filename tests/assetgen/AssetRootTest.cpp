// The built asset root against the generator's manifest: nothing missing, nothing empty, every
// picture of its size, every atlas frame inside its texture, every strip cut as the animations cut it.
#include "BuildKeys.h"
#include "assetgen/support/AssetManifest.h"
#include "assetgen/support/AssetRootFiles.h"
#include "assetgen/support/DecodedPicture.h"
#include "platform/textures/TextureCipher.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <filesystem>

#include <map>
#include <string>
#include <vector>

using namespace assetgen_test;

namespace {

// Walks the manifest rather than the folder, so a listed picture that is absent fails while an
// extra file goes unnoticed. Each entry pairs the expected size (first) with whether the picture
// ships enciphered (second).
TEST_F(AssetRoot, EveryPictureIsThereDecodesAndHasItsSize)
{
    platform::TextureKey key;
    for (int part = 0; part < 4; ++part) key.parts[part] = buildkeys::kTextureKey[part];
    int enciphered = 0;
    for (const auto& [name, entry] : manifest().images) {
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> bytes = readAsset(name);
        // Compared in both directions: a picture listed as plain but found enciphered fails just
        // like one listed as enciphered but found plain.
        EXPECT_EQ(platform::isEncipheredTexture(bytes), entry.second);
        if (entry.second) {
            ++enciphered;
            std::string error;
            auto plain = platform::decipherTexture(bytes, key, &error);
            // Fatal, because the next line dereferences the optional; the pictures after this one
            // are then not looked at in the run.
            ASSERT_TRUE(plain.has_value()) << error;
            // From here on `bytes` is the plain picture for both kinds, so one decode and one size
            // check serve them all.
            bytes = *plain;
        }
        const auto picture = assetgen_test::decodePicture(bytes);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, entry.first.width);
        EXPECT_EQ(picture->height, entry.first.height);
    }
    EXPECT_GT(enciphered, 0) << "the large atlases are meant to ship enciphered";
}

// Reads each plist twice over, in effect: first the geometry of its frames against the texture,
// then the frame names and untrimmed sizes collected in `seen` against the manifest.
TEST_F(AssetRoot, EveryAtlasFrameLiesInsideItsTextureAndMatchesTheManifest)
{
    for (const auto& [plist, texture] : manifest().atlases) {
        SCOPED_TRACE(plist);
        const std::vector<std::uint8_t> bytes = readAsset(plist);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(bytes.data(), bytes.size()));
        // `at` on the next line throws for an unknown key; this check fails first and names the
        // texture.
        ASSERT_TRUE(manifest().images.count(texture)) << texture;
        const Size textureSize = manifest().images.at(texture).first;
        std::map<std::string, Size> seen;
        const pugi::xml_node top = doc.child("plist").child("dict");
        // In a plist dict, keys and values are siblings, so a key's value is the element after it.
        // Asking for the next "dict" could skip past a value of another type, which does not
        // matter here because only the sections "metadata" and "frames" are used.
        for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
            const std::string section = key.text().get();
            const pugi::xml_node dict = key.next_sibling("dict");
            if (section == "metadata") {
                for (pugi::xml_node field = dict.child("key"); field; field = field.next_sibling("key")) {
                    if (std::string(field.text().get()) != "textureFileName") continue;
                    // Atlases on shared pages name them from their own folder ("../../../turret/page1.png").
                    const std::string folder = plist.substr(0, plist.rfind('/') + 1);
                    // For "subject/subject1/enemy/enemy.plist" the folder joined with
                    // "../../../turret/page1.png" normalises to "turret/page1.png", the form the
                    // manifest uses. A plist at the root has no slash: rfind gives npos, adding 1
                    // wraps to 0, and the folder is empty.
                    const std::filesystem::path named(folder + field.next_sibling().text().get());
                    EXPECT_EQ(named.lexically_normal().string(), texture);
                }
                continue;
            }
            if (section != "frames") continue;
            for (pugi::xml_node name = dict.child("key"); name; name = name.next_sibling("key")) {
                std::map<std::string, std::string> fields;
                const pugi::xml_node frame = name.next_sibling("dict");
                for (pugi::xml_node f = frame.child("key"); f; f = f.next_sibling("key")) {
                    fields[f.text().get()] = f.next_sibling().text().get();
                }
                int x = 0, y = 0, w = 0, h = 0, sw = 0, sh = 0;
                // "{{2,4},{40,30}}" gives x 2, y 4, w 40, h 30. A frame without this field looks
                // up an empty string, which converts nothing, so the check fails instead of
                // passing on zeros.
                ASSERT_EQ(std::sscanf(fields["frame"].c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4)
                    << name.text().get();
                ASSERT_EQ(std::sscanf(fields["sourceSize"].c_str(), "{%d,%d}", &sw, &sh), 2);
                // The far edges are exclusive: x 100 with w 28 just fits a texture 128 wide.
                EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= textureSize.width &&
                            y + h <= textureSize.height)
                    << name.text().get() << " at " << fields["frame"];
                // Trimming can only take away from the picture, so a frame larger than its source
                // is wrong.
                EXPECT_TRUE(w <= sw && h <= sh) << name.text().get();
                // The untrimmed size is what gets recorded, since that is the size the manifest
                // lists.
                seen[name.text().get()] = Size{sw, sh};
            }
        }
        const auto& listed = manifest().frames.at(plist);
        // Equal counts, together with every listed name being found below, make the two sets of
        // names the same, so a frame the manifest does not list fails too.
        ASSERT_EQ(seen.size(), listed.size());
        for (const auto& [frame, size] : listed) {
            ASSERT_TRUE(seen.count(frame)) << frame;
            EXPECT_EQ(seen[frame].width, size.width) << frame;
            EXPECT_EQ(seen[frame].height, size.height) << frame;
        }
    }
}

// A picture that drew nothing is trimmed to a speck: every frame of every atlas in the root must
// keep, after trimming, a fair share of the picture it was cut from.
TEST_F(AssetRoot, EveryAtlasFrameStillCoversAFairShareOfItsPictureAfterTrimming)
{
    // The share is measured on the trimmed rectangle, not on drawn pixels. Of a 100 x 100 picture,
    // a 40 x 30 frame keeps 0.12 and passes; a 20 x 20 one keeps 0.04 and fails.
    constexpr double kFairShare = 0.08;
    const std::vector<std::string> plists = plistsInRoot();
    // A floor on the list, as the loop would pass without checking anything if no plists were
    // found; the count of frames at the end does the same for their contents.
    ASSERT_GT(plists.size(), 40u);
    int frames = 0;
    for (const std::string& plist : plists) {
        const RootAtlas* atlas = rootAtlas(plist);
        ASSERT_NE(atlas, nullptr) << plist << " is not a frame atlas";
        for (const auto& [name, f] : atlas->frames) {
            ++frames;
            // The empty frame that hit sprites rest on is blank by design.
            if (plist == "accessory.plist" && name == "flexpos.png") continue;
            // The conversion to double comes before the division; in whole numbers a trimmed
            // frame's share would round down to 0.
            const double share = double(f.width) * f.height / (double(f.source.width) * f.source.height);
            EXPECT_GE(share, kFairShare) << plist << " " << name << ": " << f.width << " x " << f.height << " of "
                                         << f.source.width << " x " << f.source.height;
        }
    }
    EXPECT_GT(frames, 1000);
}

// A battle draws turrets of every kind, enemies, their health bars and their hits interleaved: in
// few batches only while all of them are cut from one shared page. An atlas given a page of its
// own again would cost a batch for nearly every sprite of it.
TEST_F(AssetRoot, EveryPictureABattleInterleavesIsOnOneSharedPage)
{
    std::vector<std::string> battleAtlases = {"accessory.plist"};
    for (const auto& [plist, texture] : manifest().atlases) {
        const std::string enemyAtlas = "/enemy/enemy.plist";
        // An enemy atlas starts with "subject/" and ends with "/enemy/enemy.plist". The length is
        // tested before the subtraction in `compare`, which would wrap around for a shorter name.
        const bool enemies = plist.rfind("subject/", 0) == 0 && plist.size() > enemyAtlas.size() &&
                             plist.compare(plist.size() - enemyAtlas.size(), enemyAtlas.size(), enemyAtlas) == 0;
        const bool turret = plist.rfind("turret/", 0) == 0 && plist != "turret/newTurretHint.plist" &&
                            plist != "turret/turretHelp.plist";
        if (enemies || turret) battleAtlases.push_back(plist);
    }
    // If the name patterns stopped matching, only accessory.plist would be left, and comparing it
    // with its own page proves nothing.
    ASSERT_GT(battleAtlases.size(), 20u) << "the turret and enemy atlases are listed";
    // The expected page is whichever one accessory.plist is on, so the page may be renamed without
    // touching this test.
    const std::string page = manifest().atlases.at("accessory.plist");
    for (const std::string& plist : battleAtlases) {
        ASSERT_TRUE(manifest().atlases.count(plist)) << plist;
        EXPECT_EQ(manifest().atlases.at(plist), page) << plist;
    }
    EXPECT_NE(manifest().atlases.at("mainpage.plist"), page) << "the menus' pictures stay off the battle's page";
}

// A strip is a single row of square frames. "upgradeturrent.png" needs 5 frames of 210, so at
// least 1050 x 210; a larger picture passes as well.
TEST_F(AssetRoot, StripImagesHoldTheFramesTheAnimationsCut)
{
    struct Case {
        const char* name;
        int side, count;
    };
    const Case cases[] = {{"turret/autouplist.png", 30, 5},
                          {"turret/convergelist.png", 30, 5},
                          {"enemybirth.png", 70, 6},
                          {"upgradeturrent.png", 210, 5}};
    for (const Case& c : cases) {
        ASSERT_TRUE(manifest().images.count(c.name)) << c.name;
        const Size size = manifest().images.at(c.name).first;
        EXPECT_GE(size.width, c.side * c.count) << c.name;
        EXPECT_GE(size.height, c.side) << c.name;
        EXPECT_FALSE(manifest().images.at(c.name).second) << c.name << " is read as a plain texture";
    }
}

}  // namespace
