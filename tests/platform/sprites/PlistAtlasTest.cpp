// Property lists and the frame layouts of ".plist" atlases (formats 0 to 3, rotated frames).
#include "platform/sprites/PlistValue.h"
#include "platform/sprites/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace platform;

namespace {

// Follows an atlas from text to frames: PlistValue::parse() turns the XML into a tree of values,
// and SpriteAtlas::read() turns that tree into named frames with rectangle, offset, original size
// and rotation. Both return an empty optional on bad input and put the reason into the string they
// are given, so the tests for damage check the text as well as the refusal. Whole atlases come
// from fixture files, while small or broken lists stand in the tests themselves. No state is
// shared between tests.
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(VANTROBEL_FIXTURES) + "/plist/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT because ASSERT needs a function that returns void. After a failure the caller
// therefore goes on with a default atlas, and its own ASSERT on the frame or the frame count has
// to stop it.
SpriteAtlas readAtlas(const std::string& name)
{
    std::string error;
    auto root = PlistValue::parse(fixture(name), &error);
    EXPECT_TRUE(root.has_value()) << error;
    // Without a tree there is nothing to read; the error then still holds the reason given by
    // parse().
    auto atlas = root ? SpriteAtlas::read(*root, &error) : std::nullopt;
    EXPECT_TRUE(atlas.has_value()) << error;
    return atlas.value_or(SpriteAtlas());
}

// The result points into the atlas passed in, so the caller must keep that atlas in a variable;
// with a temporary the pointer would dangle. Only main names are compared, not aliases, and a name
// that is not there gives null.
const AtlasFrame* frameNamed(const SpriteAtlas& atlas, const std::string& name)
{
    for (const AtlasFrame& frame : atlas.frames) {
        if (frame.name == name) return &frame;
    }
    return nullptr;
}

TEST(PlistValueTest, ReadsNestedDictionariesArraysAndScalarsInFileOrder)
{
    std::string error;
    auto root = PlistValue::parse(R"(<?xml version="1.0"?>
        <plist version="1.0"><dict>
          <key>b</key><integer>-3</integer>
          <key>a</key><array><string>x</string><real>2.5</real><true/><false/></array>
          <key>c</key><dict><key>inner</key><string>{1,2}</string></dict>
        </dict></plist>)",
                                  &error);
    ASSERT_TRUE(root.has_value()) << error;
    // The key "b" stands before "a" in the text, so a container that sorts its keys would fail
    // here. The ASSERT also makes sure that the lookups below find something.
    ASSERT_EQ(root->keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(root->find("b")->asNumber(), -3);
    const PlistValue* array = root->find("a");
    ASSERT_TRUE(array && array->isArray());
    ASSERT_EQ(array->values().size(), 4u);
    EXPECT_EQ(array->values()[0].asString(), "x");
    EXPECT_EQ(array->values()[1].asNumber(), 2.5);
    EXPECT_TRUE(array->values()[2].asBool());
    // The fallback passed in is true, so a false result can only come from the element itself.
    EXPECT_FALSE(array->values()[3].asBool(true));
    // Brace lists stay plain text at this level; taking them apart is left to SpriteAtlas.
    EXPECT_EQ(root->find("c")->find("inner")->asString(), "{1,2}");
    EXPECT_EQ(root->find("missing"), nullptr);
}

TEST(PlistValueTest, DamagedListsAreRefusedWithAReason)
{
    struct Case {
        const char* xml;
        const char* reason;
    };
    // A key can lack its value in two ways, by standing last in its dictionary or by being
    // followed by another key. Both must name the key that was left alone, 'a', and not the one
    // after it.
    const Case cases[] = {
        {"<plist><dict><key>a</key><string>x</string>", "not a readable property list"},
        {"<plist><dict><key>a</key></dict></plist>", "key 'a' has no value"},
        {"<plist><dict><key>a</key><key>b</key><true/></dict></plist>", "key 'a' has no value"},
        {"<plist><dict><string>x</string></dict></plist>", "where a <key> belongs"},
        {"<plist><dict><key>n</key><integer>seven</integer></dict></plist>", "is not a number"},
        {"<plist><dict><key>a</key><banana/></dict></plist>", "unknown property list element"},
        {"<plist></plist>", "empty"},
        {"\x01\x02garbage", "not a readable property list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        std::string error;
        EXPECT_FALSE(PlistValue::parse(c.xml, &error).has_value());
        // Looks for a part of the message only, so its wording around that part may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(SpriteAtlasTest, BraceListsParseWithSpacesAndRefuseMalformedText)
{
    // parseRect() returns an optional, which equals a plain Rect only if it holds one, so a
    // refusal fails this check too.
    EXPECT_EQ(SpriteAtlas::parseRect("{{2,4},{30,40}}"), Rect(2, 4, 30, 40));
    EXPECT_EQ(SpriteAtlas::parseRect("{ {64, 64}, {32.5, 16} }"), Rect(64, 64, 32.5f, 16));
    EXPECT_EQ(SpriteAtlas::parsePoint("{-1,1.5}"), Vec2(-1, 1.5f));
    EXPECT_EQ(SpriteAtlas::parseSize("{28,32}"), Size(28, 32));
    // Each text must be refused by both parsers. "{1,2,3}" has sound braces but one number too
    // many for a point, "{1 2}" lacks the comma, and "1,2}}" closes braces it never opened.
    for (const char* bad : {"{{2,4},{30}}", "{1,2,3}", "{1,,2}", "{1,2", "1,2}}", "{a,b}", "", "{1 2}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SpriteAtlas::parsePoint(bad).has_value());
        EXPECT_FALSE(SpriteAtlas::parseRect(bad).has_value());
    }
}

TEST(SpriteAtlasTest, FormatTwoKeepsTrimOffsetAndRotation)
{
    SpriteAtlas atlas = readAtlas("format2.plist");
    EXPECT_EQ(atlas.format, 2);
    EXPECT_EQ(atlas.textureFileName, "atlas.png");
    const AtlasFrame* hero = frameNamed(atlas, "hero.png");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->rect, Rect(2, 4, 30, 40));
    EXPECT_FALSE(hero->rotated);
    EXPECT_EQ(hero->offset, Vec2(1, -2));
    // The packed picture is 30 × 40, so 4 columns and 6 rows of empty border were trimmed. The
    // offset above is kept apart from the size and is needed to put the picture back in its place.
    EXPECT_EQ(hero->originalSize, Size(34, 46));
    const AtlasFrame* arrow = frameNamed(atlas, "arrow.png");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->rotated);
    // The upright picture's size, not the 50 × 20 area it covers in the texture.
    EXPECT_EQ(arrow->rect, Rect(40, 2, 20, 50));
    EXPECT_EQ(arrow->originalSize, Size(20, 50));
}

TEST(SpriteAtlasTest, FormatThreeReadsItsOwnKeysAndAliases)
{
    SpriteAtlas atlas = readAtlas("format3.plist");
    EXPECT_EQ(atlas.format, 3);
    const AtlasFrame* coin = frameNamed(atlas, "coin.png");
    ASSERT_NE(coin, nullptr);
    // Here too the size is that of the upright picture although the frame is rotated; in the
    // texture it covers 30 × 24.
    EXPECT_EQ(coin->rect, Rect(100, 10, 24, 30));
    EXPECT_TRUE(coin->rotated);
    EXPECT_EQ(coin->offset, Vec2(-1, 1));
    EXPECT_EQ(coin->originalSize, Size(28, 32));
    EXPECT_EQ(coin->aliases, std::vector<std::string>{"gold.png"});
    const AtlasFrame* gem = frameNamed(atlas, "gem.png");
    ASSERT_NE(gem, nullptr);
    EXPECT_FALSE(gem->rotated);
    EXPECT_TRUE(gem->aliases.empty());
}

TEST(SpriteAtlasTest, OlderFormatsZeroAndOneAreRead)
{
    SpriteAtlas zero = readAtlas("format0.plist");
    // Guards the access to frames[0] below, since a failed read leaves an atlas without frames.
    ASSERT_EQ(zero.frames.size(), 1u);
    EXPECT_EQ(zero.frames[0].rect, Rect(8, 60, 20, 22));
    EXPECT_EQ(zero.frames[0].offset, Vec2(1.5f, -0.5f));
    EXPECT_EQ(zero.frames[0].originalSize, Size(24, 26));  // the sign of the old width does not count
    SpriteAtlas one = readAtlas("format1.plist");
    ASSERT_EQ(one.frames.size(), 1u);
    EXPECT_EQ(one.frames[0].rect, Rect(64, 64, 32, 16));
    EXPECT_EQ(one.frames[0].offset, Vec2(2, 3));
    EXPECT_EQ(one.frames[0].originalSize, Size(36, 22));
    EXPECT_FALSE(one.frames[0].rotated);
}

TEST(SpriteAtlasTest, DamagedAtlasesAreRefusedNamingTheFault)
{
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"badrect.plist", "frame 'hero.png': 'frame' is malformed"},
        {"format7.plist", "unsupported atlas format 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto root = PlistValue::parse(fixture(c.file), &error);
        // The file must pass as a property list, so that the refusal below comes from the atlas
        // reader and not from the parser.
        ASSERT_TRUE(root.has_value()) << error;
        EXPECT_FALSE(SpriteAtlas::read(*root, &error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // A sound list with metadata but no frames: read() has to notice the gap itself, as parse()
    // has no reason to object.
    auto noFrames = PlistValue::parse("<plist><dict><key>metadata</key><dict/></dict></plist>", &error);
    ASSERT_TRUE(noFrames.has_value());
    EXPECT_FALSE(SpriteAtlas::read(*noFrames, &error).has_value());
    EXPECT_NE(error.find("no 'frames'"), std::string::npos) << error;
}

// A format number that no int can hold, or that is not a whole number, is named as written.
TEST(SpriteAtlasTest, FormatsOutsideTheIntegersAreRefusedAsWritten)
{
    // Several of these would pass if simply converted to an int: 2.5 would be cut to 2, -0.5 to 0,
    // and 4294967296 is 2 to the power of 32, whose low 32 bits are 0. All three results are
    // formats that can be read.
    for (const char* format : {"inf", "-inf", "nan", "1e300", "-1e300", "4294967296", "2.5", "-0.5"}) {
        SCOPED_TRACE(format);
        std::string error;
        auto root = PlistValue::parse(std::string("<plist><dict><key>frames</key><dict/><key>metadata</key><dict>"
                                                  "<key>format</key><real>") +
                                          format + "</real></dict></dict></plist>",
                                      &error);
        ASSERT_TRUE(root.has_value()) << error;
        EXPECT_FALSE(SpriteAtlas::read(*root, &error).has_value());
        // Compares the whole message, so the number has to appear exactly as in the file: "1e300"
        // and not its digits written out.
        EXPECT_EQ(error, std::string("unsupported atlas format ") + format);
    }
    std::string error;
    // The counterpart: 3.0 is written as a real but is a whole number, so it counts as format 3.
    // The empty frames dictionary is accepted too; only a missing one is an error.
    auto whole = PlistValue::parse(
        "<plist><dict><key>frames</key><dict/><key>metadata</key><dict>"
        "<key>format</key><real>3.0</real></dict></dict></plist>",
        &error);
    ASSERT_TRUE(whole.has_value()) << error;
    auto atlas = SpriteAtlas::read(*whole, &error);
    ASSERT_TRUE(atlas.has_value()) << error;
    EXPECT_EQ(atlas->format, 3);
}

// Frame numbers beyond what a float holds are damage, not a size.
TEST(SpriteAtlasTest, FrameNumbersBeyondFloatRangeAreMalformed)
{
    // The largest float is about 3.4e38. Each text has one number beyond that, once in the width,
    // once negative in the height and once in the origin, so every part needs the range check.
    for (const char* bad : {"{{0,0},{8e87,4}}", "{{0,0},{4,-1e39}}", "{{1e300,0},{4,4}}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SpriteAtlas::parseRect(bad).has_value());
    }
    // 3e38 still fits. 1e-50 is too small for a float and becomes 0, which is accepted: only
    // numbers that are too large count as damage.
    EXPECT_EQ(SpriteAtlas::parseRect("{{0,0},{3e38,1e-50}}"), Rect(0, 0, 3e38f, 0));
}

}  // namespace
