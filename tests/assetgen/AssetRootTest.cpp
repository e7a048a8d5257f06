// The built asset root against the generator's manifest and against the names the game's
// catalogs build: nothing missing, nothing empty, every picture of the size asked for, every
// atlas frame inside its texture, every sound decodable and unclipped.
#include "BuildKeys.h"
#include "platform/textures/TextureCipher.h"

#include "assetgen/support/DecodedPicture.h"

#include <gtest/gtest.h>
#include <lame/lame.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kRoot = std::string(VANTROBEL_BUILD_DIR) + "/assets/";

struct Size {
    int width = 0, height = 0;
};

struct Manifest {
    bool loaded = false;
    std::map<std::string, std::pair<Size, bool>> images;        // name → size, enciphered
    std::map<std::string, std::pair<Size, int>> strips;         // name → frame size, count
    std::map<std::string, std::string> atlases;                 // plist → texture
    std::map<std::string, std::map<std::string, Size>> frames;  // plist → frame → source size
    std::set<std::string> sounds;
    std::set<std::string> files;
};

const Manifest& manifest()
{
    static const Manifest m = [] {
        Manifest out;
        bool found = false;
        const std::vector<std::uint8_t> bytes = assetgen_test::readWholeFile(kRoot + "assetgen-manifest.txt", &found);
        if (!found) return out;
        out.loaded = true;
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string kind, name;
            words >> kind >> name;
            if (kind == "image") {
                Size s;
                std::string how;
                words >> s.width >> s.height >> how;
                out.images[name] = {s, how == "enciphered"};
            } else if (kind == "strip") {
                Size s;
                int count = 0;
                words >> s.width >> s.height >> count;
                out.strips[name] = {s, count};
            } else if (kind == "atlas") {
                words >> out.atlases[name];
            } else if (kind == "frame") {
                std::string frame;
                Size s;
                words >> frame >> s.width >> s.height;
                out.frames[name][frame] = s;
            } else if (kind == "sound") {
                out.sounds.insert(name);
            } else if (kind == "file") {
                out.files.insert(name);
            }
        }
        return out;
    }();
    return m;
}

std::vector<std::uint8_t> readAsset(const std::string& name)
{
    bool found = false;
    std::vector<std::uint8_t> bytes = assetgen_test::readWholeFile(kRoot + name, &found);
    EXPECT_TRUE(found) << name << " is missing";
    EXPECT_FALSE(bytes.empty()) << name << " is empty";
    return bytes;
}

std::string format(const char* pattern, const std::string& a, int b = 0, int c = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, a.c_str(), b, c);
    return text;
}

std::string format(const char* pattern, int a, int b = 0, int c = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

class AssetRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(manifest().loaded) << "no manifest in " << kRoot << ": build the target vantrobel_assets first";
    }
    static bool hasFrame(const std::string& plist, const std::string& frame)
    {
        const auto atlas = manifest().frames.find(plist);
        return atlas != manifest().frames.end() && atlas->second.count(frame) > 0;
    }
    static Size frameSize(const std::string& plist, const std::string& frame)
    {
        return manifest().frames.at(plist).at(frame);
    }
};

TEST_F(AssetRoot, EveryPictureIsThereDecodesAndHasItsSize)
{
    platform::TextureKey key;
    for (int part = 0; part < 4; ++part) key.parts[part] = buildkeys::kTextureKey[part];
    int enciphered = 0;
    for (const auto& [name, entry] : manifest().images) {
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> bytes = readAsset(name);
        EXPECT_EQ(platform::isEncipheredTexture(bytes), entry.second);
        if (entry.second) {
            ++enciphered;
            std::string error;
            auto plain = platform::decipherTexture(bytes, key, &error);
            ASSERT_TRUE(plain.has_value()) << error;
            bytes = *plain;
        }
        const auto picture = assetgen_test::decodePicture(bytes);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, entry.first.width);
        EXPECT_EQ(picture->height, entry.first.height);
    }
    EXPECT_GT(enciphered, 0) << "the large atlases are meant to ship enciphered";
}

TEST_F(AssetRoot, EveryAtlasFrameLiesInsideItsTextureAndMatchesTheManifest)
{
    for (const auto& [plist, texture] : manifest().atlases) {
        SCOPED_TRACE(plist);
        const std::vector<std::uint8_t> bytes = readAsset(plist);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(bytes.data(), bytes.size()));
        ASSERT_TRUE(manifest().images.count(texture)) << texture;
        const Size textureSize = manifest().images.at(texture).first;
        std::map<std::string, Size> seen;
        const pugi::xml_node top = doc.child("plist").child("dict");
        for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
            const std::string section = key.text().get();
            const pugi::xml_node dict = key.next_sibling("dict");
            if (section == "metadata") {
                for (pugi::xml_node field = dict.child("key"); field; field = field.next_sibling("key")) {
                    if (std::string(field.text().get()) != "textureFileName") continue;
                    const std::string folder = plist.substr(0, plist.rfind('/') + 1);
                    EXPECT_EQ(folder + field.next_sibling().text().get(), texture);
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
                ASSERT_EQ(std::sscanf(fields["frame"].c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4)
                    << name.text().get();
                ASSERT_EQ(std::sscanf(fields["sourceSize"].c_str(), "{%d,%d}", &sw, &sh), 2);
                EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= textureSize.width &&
                            y + h <= textureSize.height)
                    << name.text().get() << " at " << fields["frame"];
                EXPECT_TRUE(w <= sw && h <= sh) << name.text().get();
                seen[name.text().get()] = Size{sw, sh};
            }
        }
        const auto& listed = manifest().frames.at(plist);
        ASSERT_EQ(seen.size(), listed.size());
        for (const auto& [frame, size] : listed) {
            ASSERT_TRUE(seen.count(frame)) << frame;
            EXPECT_EQ(seen[frame].width, size.width) << frame;
            EXPECT_EQ(seen[frame].height, size.height) << frame;
        }
    }
}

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

TEST_F(AssetRoot, TurretAtlasesHoldEveryLookBulletAndEffectTheCatalogBuilds)
{
    const char* names[18] = {"gourd",       "clover",    "electronicBall", "bubble",  "toxic", "sunflower",
                             "snowflake",   "fireGourd", "sunshine",       "icepick", "skull", "mushroom",
                             "clusterBomb", "arrow",     "rocket",         "octopus", "plane", "snowball"};
    for (int type = 0; type < 18; ++type) {
        const std::string name = names[type];
        const std::string plist = "turret/" + name + ".plist";
        SCOPED_TRACE(plist);
        ASSERT_TRUE(manifest().atlases.count(plist));
        const bool levelBases = type != 0 && type != 7 && type != 2 && type != 11 && type != 16;
        EXPECT_EQ(hasFrame(plist, name + "Base.png"), type != 2);
        EXPECT_EQ(hasFrame(plist, name + "Base2.png"), levelBases);
        EXPECT_EQ(hasFrame(plist, name + "Base3.png"), levelBases);
        const int looks = type == 2 ? 4 : 3;
        for (int level = 1; level <= 3; ++level) {
            for (int i = 1; i <= 4; ++i) EXPECT_EQ(hasFrame(plist, format("%s%d%d.png", name, level, i)), i <= looks);
            EXPECT_TRUE(hasFrame(plist, format("%sBullet%d1.png", name, level)));
        }
        for (const char* icon : {"IconNormal.png", "IconGray.png"}) {
            ASSERT_TRUE(hasFrame(plist, name + icon));
            // The selector item is 70 × 70 with the icon at its origin.
            EXPECT_EQ(frameSize(plist, name + icon).width, 70);
        }
        EXPECT_TRUE(manifest().images.count("turretIcon/" + name + ".png"));
    }
    // Effects: turret, frame count, pattern (A "%sEffect%02d", B "%sEffect1%d", C "%sEffect0%d").
    struct Effect {
        const char* turret;
        int count;
        char pattern;
    };
    const Effect effects[] = {
        {"gourd", 2, 'A'},     {"clover", 2, 'A'},      {"electronicBall", 2, 'A'}, {"bubble", 2, 'A'},
        {"toxic", 4, 'A'},     {"sunflower", 6, 'A'},   {"sunflower", 2, 'B'},      {"rocket", 2, 'B'},
        {"arrow", 3, 'B'},     {"fireGourd", 2, 'A'},   {"icepick", 2, 'A'},        {"snowflake", 6, 'A'},
        {"snowflake", 2, 'B'}, {"sunshine", 2, 'A'},    {"bubble", 2, 'C'},         {"snowflake", 1, 'C'},
        {"snowball", 1, 'C'},  {"skull", 3, 'C'},       {"toxic", 4, 'C'},          {"skull", 2, 'A'},
        {"mushroom", 2, 'A'},  {"clusterBomb", 6, 'A'}, {"arrow", 6, 'A'},          {"rocket", 5, 'A'},
        {"octopus", 4, 'A'},   {"plane", 2, 'A'},       {"snowball", 2, 'A'},
    };
    for (const Effect& e : effects) {
        const char* pattern = e.pattern == 'A'   ? "%sEffect%02d.png"
                              : e.pattern == 'B' ? "%sEffect1%d.png"
                                                 : "%sEffect0%d.png";
        for (int i = 1; i <= e.count; ++i) {
            EXPECT_TRUE(hasFrame(std::string("turret/") + e.turret + ".plist", format(pattern, e.turret, i)))
                << e.turret << " " << e.pattern << i;
        }
    }
    EXPECT_TRUE(hasFrame("turret/fireGourd.plist", "fireGourdBg.png"));
    EXPECT_TRUE(manifest().images.count("turret/electonicBallbg.png"));
    for (int i = 1; i <= 18; ++i) EXPECT_TRUE(hasFrame("turret/turretHelp.plist", format("%d.png", i)));
}

TEST_F(AssetRoot, EnemyAtlasesCarryBothWalkFramesOfEveryKindAtItsBodySize)
{
    for (int theme = 1; theme <= 8; ++theme) {
        const std::string plist = format("subject/subject%d/enemy/enemy.plist", theme);
        SCOPED_TRACE(plist);
        ASSERT_TRUE(manifest().atlases.count(plist));
        const int group = (theme - 1) % 4 + 1;
        for (int kind = 1; kind <= 13; ++kind) {
            int side = 70;
            if (group == 1)
                side = kind <= 7 ? 70 : kind <= 12 ? 90 : 110;
            else
                side = kind <= 6 ? 70 : kind <= 12 ? 80 : (group == 3 ? 110 : 100);
            for (int frame = 1; frame <= 2; ++frame) {
                const std::string walk = format("theme%d/%d%d.png", theme, kind, frame);
                ASSERT_TRUE(hasFrame(plist, walk)) << walk;
                EXPECT_EQ(frameSize(plist, walk).width, side) << walk;
                EXPECT_EQ(frameSize(plist, walk).height, side) << walk;
            }
            // Themes above 4 show the first frame under the number of themes 1 to 4.
            if (theme > 4) {
                EXPECT_TRUE(hasFrame(plist, format("theme%d/%d1.png", theme - 4, kind)));
            }
        }
    }
}

TEST_F(AssetRoot, ObstacleAtlasesHoldEveryObstacleAtItsTileSize)
{
    struct Obstacle {
        const char* name;
        int w, h;
    };
    const Obstacle obstacles[] = {
        {"bigHouse", 2, 2},      {"bigStone", 2, 1},   {"bigTree", 2, 2},        {"flower", 1, 1},
        {"pool", 2, 1},          {"smallStone", 1, 1}, {"smallTree", 2, 2},      {"stump", 1, 1},
        {"bigIce", 2, 2},        {"iceHouse", 2, 2},   {"iceStone", 1, 1},       {"iceTree", 1, 1},
        {"penguin1", 2, 2},      {"penguin2", 1, 1},   {"smallIce", 1, 1},       {"snowman", 1, 2},
        {"squareBlock", 2, 1},   {"pyramid", 2, 2},    {"bigYellowStone", 2, 1}, {"skull", 2, 1},
        {"cactusBall", 1, 1},    {"cactus", 2, 2},     {"bigCactus", 2, 2},      {"greenCactus", 1, 1},
        {"redBox", 1, 1},        {"yellowBox", 1, 1},  {"greenBox", 1, 1},       {"littleYellowStone", 1, 1},
        {"bigWhiteCloud", 2, 1}, {"cloudTree", 2, 2},  {"hotBalloon", 2, 2},     {"littleWhiteCloud", 1, 1},
        {"plane", 2, 1},         {"UFO", 1, 1},        {"umbrella", 1, 1},       {"skyRainbow", 2, 2},
        {"skySunshine", 2, 1},
    };
    for (int theme = 1; theme <= 8; ++theme) {
        const std::string plist = format("subject/subject%d/obstacle/obstacle.plist", theme);
        ASSERT_TRUE(manifest().atlases.count(plist)) << plist;
        EXPECT_EQ(manifest().atlases.at(plist), format("subject/subject%d/obstacle/obstacle.png", theme));
        for (const Obstacle& o : obstacles) {
            const std::string frame = std::string(o.name) + ".png";
            ASSERT_TRUE(hasFrame(plist, frame)) << plist << " " << frame;
            EXPECT_EQ(frameSize(plist, frame).width, o.w * 64) << frame;
            EXPECT_EQ(frameSize(plist, frame).height, o.h * 64) << frame;
        }
        const std::string tiles = format("subject/subject%d/tmx/tileset.png", theme);
        ASSERT_TRUE(manifest().images.count(tiles));
        EXPECT_EQ(manifest().images.at(tiles).first.width % 64, 0);
        EXPECT_EQ(manifest().images.at(tiles).first.height % 64, 0);
        EXPECT_TRUE(manifest().files.count(format("subject/subject%d/tmx/tileset.tsx", theme)));
    }
}

TEST_F(AssetRoot, SharedBattleFramesAndPicturesAreThere)
{
    std::vector<std::string> shared = {
        "converge.png",   "flexpos.png",         "tileIndicator.png",   "tileIndicatorNo.png", "HP.png",
        "EnemyHP.png",    "EnemyHPBg.png",       "autoup.png",          "accessory1.png",      "accessory2.png",
        "accessory3.png", "accessoryCircle.png", "accessoryScanner.png"};
    for (int i = 1; i <= 5; ++i) shared.push_back(format("tileIndicator%d.png", i));
    for (int i = 1; i <= 5; ++i) shared.push_back(format("die0%d.png", i));
    for (int i = 1; i <= 4; ++i) shared.push_back(format("gorvoani1%d.png", i));
    for (const std::string& frame : shared) EXPECT_TRUE(hasFrame("accessory.plist", frame)) << frame;
    // The health strip must fit inside its background.
    EXPECT_LE(frameSize("accessory.plist", "EnemyHP.png").width, frameSize("accessory.plist", "EnemyHPBg.png").width);
    EXPECT_LE(frameSize("accessory.plist", "EnemyHP.png").height, frameSize("accessory.plist", "EnemyHPBg.png").height);
    for (int look = 1; look <= 4; ++look) {
        for (int i = 1; i <= 2; ++i) EXPECT_TRUE(hasFrame("gorvo.plist", format("gorvo%d%d.png", look, i)));
    }
    // The crop's tap reaction plays on its body, so it has the body's size.
    EXPECT_EQ(frameSize("accessory.plist", "gorvoani11.png").width, frameSize("gorvo.plist", "gorvo11.png").width);

    struct Picture {
        std::string name;
        int minWidth, minHeight;
    };
    std::vector<Picture> pictures = {{"sign.png", 1, 1},
                                     {"finalwave.png", 1, 1},
                                     {"number/bplus.png", 1, 1},
                                     {"topmenu/coinIcon.png", 1, 1},
                                     {"propfreeze/turretzt.png", 1, 1}};
    for (int i = 1; i <= 4; ++i) pictures.push_back({format("arrow%d.png", i), 1, 1});
    // Digit pictures must be at least as large as the rectangles the number displays cut.
    const struct {
        const char* prefix;
        int w, h;
    } digits[] = {{"n", 18, 22}, {"nn", 42, 37}, {"nnn", 20, 27}, {"y", 20, 27}, {"b", 26, 31}};
    for (const auto& d : digits) {
        for (int i = 0; i <= 9; ++i) pictures.push_back({format("number/%s%d.png", d.prefix, i), d.w, d.h});
    }
    for (int i = 1; i <= 15; ++i) pictures.push_back({format("propfreeze/PropFreeze_%02d.png", i), 92, 85});
    for (int i = 1; i <= 8; ++i) pictures.push_back({format("propfreeze/tornado%02d.png", i), 320, 320});
    for (int i = 1; i <= 8; ++i) pictures.push_back({format("propfreeze/bomb%02d.png", i), 400, 362});
    for (int i = 1; i <= 7; ++i) pictures.push_back({format("propfreeze/blood%02d.png", i), 121, 121});
    for (int i = 1; i <= 5; ++i) pictures.push_back({format("propfreeze/propStatus%d.png", i), 176, 176});
    for (const Picture& p : pictures) {
        ASSERT_TRUE(manifest().images.count(p.name)) << p.name;
        const Size size = manifest().images.at(p.name).first;
        EXPECT_GE(size.width, p.minWidth) << p.name;
        EXPECT_GE(size.height, p.minHeight) << p.name;
    }
}

struct Decoded {
    long samples = 0;
    int peak = 0;
    double rms = 0;
};

Decoded decodeMp3(const std::vector<std::uint8_t>& bytes)
{
    Decoded out;
    hip_t hip = hip_decode_init();
    std::vector<short> left(1152 * 4), right(1152 * 4);
    double sum = 0;
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    unsigned char none = 0;
    // Fed in pieces: the decoder answers 0 until it holds a whole frame, then one frame a call.
    for (std::size_t at = 0; at < data.size(); at += 512) {
        const std::size_t piece = std::min<std::size_t>(512, data.size() - at);
        int n = hip_decode1(hip, data.data() + at, piece, left.data(), right.data());
        while (n > 0) {
            for (int i = 0; i < n; ++i) {
                out.peak = std::max(out.peak, std::abs(static_cast<int>(left[i])));
                sum += static_cast<double>(left[i]) * left[i];
            }
            out.samples += n;
            n = hip_decode1(hip, &none, 0, left.data(), right.data());
        }
        if (n < 0) break;
    }
    hip_decode_exit(hip);
    out.rms = out.samples > 0 ? std::sqrt(sum / out.samples) : 0;
    return out;
}

TEST_F(AssetRoot, EverySoundTheGamePlaysIsThereAudibleAndUnclipped)
{
    std::vector<std::string> sounds = {"music/other/mainbg.mp3"};
    for (int i = 1; i <= 13; ++i) sounds.push_back(format("music/enemy/enemy%d.mp3", i));
    for (int i = 1; i <= 18; ++i) sounds.push_back(format("music/pt/pt%d.mp3", i));
    for (const char* name : {"select", "slide", "menuselect", "sugar1", "sugar2", "sugar3", "crash", "finalwave",
                             "addenemy", "lose", "win", "jamdie", "selectfault", "shootselect", "turrentbuild",
                             "turrentselect", "turrentdeselect", "turrentsell", "turrentupdate"}) {
        sounds.push_back(std::string("music/other/") + name + ".mp3");
    }
    for (const char* name : {"music/countDown321.mp3", "music/prop_freeze.mp3", "music/prop_cyclone.mp3",
                             "music/bonus.mp3", "music/coinsnd.mp3"}) {
        sounds.push_back(name);
    }
    for (const std::string& name : sounds) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(manifest().sounds.count(name));
        const Decoded d = decodeMp3(readAsset(name));
        EXPECT_GT(d.samples, 44100 / 20) << "shorter than 50 ms";
        EXPECT_LT(d.peak, 32767) << "clips";
        EXPECT_GT(d.rms, 600.0) << "too quiet to hear";
    }
    const Decoded tune = decodeMp3(readAsset("music/other/mainbg.mp3"));
    EXPECT_GT(tune.samples, 44100L * 8) << "the menu tune should be a real loop, not a jingle";

    const std::vector<std::uint8_t> wav = readAsset("music/bombsnd.wav");
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[20] | wav[21] << 8, 1) << "PCM";
    EXPECT_EQ(wav[34] | wav[35] << 8, 16) << "bits per sample";
    int peak = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(wav[i] | wav[i + 1] << 8))));
    }
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 3000);
}

}  // namespace
