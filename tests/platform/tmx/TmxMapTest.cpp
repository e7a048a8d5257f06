// TMX maps: every layer encoding, tilesets, properties, object dictionaries with bottom-left
// "x"/"y", faults that refuse the file with one line, and the real files of the Tiled editor.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/sprites/TextureCache.h"
#include "platform/tmx/TMXLayer.h"
#include "platform/tmx/TMXLayerData.h"
#include "platform/tmx/TMXTiledMap.h"
#include "platform/tmx/TMXTilesetInfo.h"

#include "platform/support/FileMutation.h"
#include "support/TiledExamples.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace platform;

namespace {

// Loads TMX maps from fixture files, from text written during the test and from the Tiled editor's
// examples, then compares tiles, tilesets, objects and log lines with known values. This fixture
// points the shared FileUtils at the fixtures folder, so names such as "tmx/battle_csv.tmx"
// resolve, and clears shared state after a test. The fixtures derived from it add a file name as
// parameter, a writer of small maps, or the example folders. Where log lines are counted, the
// LogCapture is made before the load, so that it sees what the load reports.
class TmxMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // FileUtils is one object for the whole process, so a search path left by an earlier test
        // could change which file a relative name finds.
        FileUtils::getInstance().clearSearchPaths();
        FileUtils::getInstance().setAssetRoot(VANTROBEL_FIXTURES);
    }
    void TearDown() override
    {
        // The cache is shared too; emptying it makes the next test load its pictures anew instead
        // of meeting those of this one.
        TextureCache::getInstance()->removeAllTextures();
        Director::reset();
        AutoreleasePool::shared().drain();  // objects made without a director
    }
};

// Walks the group's objects in order and compares ids as text, the form the dictionaries keep them
// in. The pointer leads into the group's own list, so it must not outlive that list. An id that
// isn't there gives null, to be checked before use.
const TMXDictionary* objectWithId(const TMXObjectGroup& group, const std::string& id)
{
    for (const TMXDictionary& object : group.getObjects()) {
        if (tmxString(object, "id") == id) return &object;
    }
    return nullptr;
}

// The parameter is a file name inside the tmx folder, without the folder itself.
class TmxEncodingTest : public TmxMapTest, public ::testing::WithParamInterface<const char*> {};

// One set of expectations serves all the files, so they must describe the same map and differ only
// in how the tile data is stored.
TEST_P(TmxEncodingTest, BattleMapLoadsTheSameInEveryEncoding)
{
    LogCapture log;
    // The prefix has to be a std::string: GetParam() gives a plain character pointer, and two of
    // those cannot be added.
    TMXTiledMap* map = TMXTiledMap::create(std::string("tmx/") + GetParam());
    ASSERT_NE(map, nullptr) << log.text();
    EXPECT_EQ(log.lineCount(), 0) << log.text();
    EXPECT_EQ(map->getMapSize(), Size(14, 8));
    EXPECT_EQ(map->getTileSize(), Size(64, 64));
    // 14 tiles of 64 make 896, and 8 tiles of 64 make 512.
    EXPECT_EQ(map->getContentSize(), Size(896, 512));
    EXPECT_EQ(map->getProperty("theme"), "1");

    TMXLayer* layer = map->getLayer("background");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), map);
    EXPECT_EQ(layer->getLayerSize(), Size(14, 8));
    EXPECT_EQ(layer->getProperty("kind"), "ground");
    struct Tile {
        Vec2 coordinate;  // row 0 at the top
        std::uint32_t gid;
        std::uint32_t flags;
    };
    // An empty cell, such as column 5 of row 3, and a coordinate outside the map both read as gid
    // 0 without flags, so a caller cannot tell them apart by the result.
    const Tile tiles[] = {
        {{0, 0}, 1, 0},
        {{1, 0}, 2, 0},
        {{2, 5}, 8, 0},
        {{13, 0}, 3, TMX_TILE_FLIPPED_HORIZONTALLY},
        {{0, 7}, 2, TMX_TILE_FLIPPED_VERTICALLY | TMX_TILE_FLIPPED_DIAGONALLY},
        {{5, 3}, 0, 0},
        {{14, 0}, 0, 0},  // outside the map
        {{0, 8}, 0, 0},
        {{-1, 0}, 0, 0},
    };
    for (const Tile& tile : tiles) {
        SCOPED_TRACE(testing::Message() << tile.coordinate.x << "," << tile.coordinate.y);
        // Starts as a value no tile here expects, so a lookup that leaves the flags unwritten
        // fails, even where the right answer is 0.
        std::uint32_t flags = 0xdead;
        EXPECT_EQ(layer->getTileGIDAt(tile.coordinate, &flags), tile.gid);
        EXPECT_EQ(flags, tile.flags);
    }

    // Must stop the test on failure, since the next line takes the first element.
    ASSERT_EQ(map->getTilesets().size(), 1u);
    const TMXTilesetInfo& tileset = map->getTilesets()[0];
    EXPECT_EQ(tileset.firstGid, 1u);
    EXPECT_EQ(tileset.imageSource, "tmx/tiles.png");
    ASSERT_TRUE(tileset.texture);
    EXPECT_EQ(tileset.texture->getPixelsWide(), 256);
    // Gid 6 is the sixth tile, index 5 from firstGid 1. A picture 256 wide holds four tiles of 64
    // a row, so index 5 is column 1 of row 1, at 64, 64.
    EXPECT_EQ(tileset.getRectForGID(6), Rect(64, 64, 64, 64));
    EXPECT_EQ(layer->getTileSet()->name, "battle");
    // The flip bits travel in the same number as the gid, so the lookup has to strip them first to
    // find tile 3's properties.
    ASSERT_NE(map->getPropertiesForGID(3 | TMX_TILE_FLIPPED_HORIZONTALLY), nullptr);
    EXPECT_EQ(tmxString(*map->getPropertiesForGID(3), "blocked"), "true");
    // A tile without properties gives null, not an empty dictionary.
    EXPECT_EQ(map->getPropertiesForGID(4), nullptr);

    TMXObjectGroup* group = map->getObjectGroup("object");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getObjects().size(), 7u);
}

// A further encoding needs only its file name here, provided that the file holds the same battle
// map.
INSTANTIATE_TEST_SUITE_P(Encodings, TmxEncodingTest,
                         ::testing::Values("battle_csv.tmx", "battle_base64.tmx", "battle_zlib.tmx", "battle_gzip.tmx",
                                           "battle_xml.tmx"));

// Tiled measures y downwards from the top, the dictionaries upwards from the bottom. For a plain
// shape the result is map height − y − object height, with a map height of 512 here.
TEST_F(TmxMapTest, ObjectsGiveTheirBottomLeftCornerFromTheMapsBottom)
{
    TMXTiledMap* map = TMXTiledMap::create("tmx/battle_csv.tmx");
    ASSERT_NE(map, nullptr);
    TMXObjectGroup* group = map->getObjectGroup("object");
    ASSERT_NE(group, nullptr);
    // The numbers are kept as text because the dictionaries hold text. That pins their format too:
    // 415.5 keeps its fraction, while 288 comes without a trailing ".0".
    struct Case {
        const char* id;
        const char* name;
        const char* type;
        const char* shape;
        const char* x;
        const char* y;
        const char* width;
        const char* height;
    };
    const Case cases[] = {
        // A point: 512 − 224.
        {"1", "points", "start", "point", "32", "288", "0", "0"},
        {"4", "points", "end", "point", "800", "415.5", "0", "0"},
        // A rectangle: its top edge is Tiled's y, so 512 − 128 − 128 is its bottom edge.
        {"5", "obstacle", "bigHouse", "rectangle", "256", "256", "128", "128"},
        // A tile object: Tiled's y is already its bottom edge; the type comes from "class".
        {"6", "obstacle", "smallStone", "tile", "512", "192", "64", "64"},
        {"7", "present", "turret", "rectangle", "640", "64", "64", "64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TMXDictionary* object = objectWithId(*group, c.id);
        // Ends the whole test when an id is missing, which is why objects 5 and 6 can be used
        // after the loop without another check.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(tmxString(*object, "name"), c.name);
        EXPECT_EQ(tmxString(*object, "type"), c.type);
        EXPECT_EQ(tmxString(*object, "shape"), c.shape);
        EXPECT_EQ(tmxString(*object, "x"), c.x);
        EXPECT_EQ(tmxString(*object, "y"), c.y);
        EXPECT_EQ(tmxString(*object, "width"), c.width);
        EXPECT_EQ(tmxString(*object, "height"), c.height);
    }
    const TMXDictionary* stone = objectWithId(*group, "6");
    // The flip bit is taken out of the gid and given as a key of its own, so "gid" is the bare
    // tile number.
    EXPECT_EQ(tmxString(*stone, "gid"), "5");
    EXPECT_EQ(tmxString(*stone, "flipX"), "1");
    // A flip that isn't set has no key at all, rather than a "0"; likewise an object that is no
    // tile has no "gid".
    EXPECT_EQ(stone->count("flipY"), 0u);
    const TMXDictionary* house = objectWithId(*group, "5");
    EXPECT_EQ(house->count("gid"), 0u);
    // The object's custom properties lie in the same dictionary as its built-in values and are
    // read the same way.
    EXPECT_EQ(tmxInt(*house, "turretObj"), 1);
    // The bottom-left corner lands on the obstacle's lowest tile: rows 2–3 from the top are rows 4–5
    // from the bottom.
    EXPECT_EQ(tmxInt(*house, "y") / 64, 4);
    EXPECT_EQ(tmxInt(*objectWithId(*group, "2"), "order"), 3);

    EXPECT_EQ(tmxString(group->getObject("points"), "type"), "start");  // the first of that name
    // An unknown object gives an empty dictionary, whereas an unknown group or layer gives null.
    EXPECT_TRUE(group->getObject("nothing").empty());
    EXPECT_EQ(map->getObjectGroup("nothing"), nullptr);
    EXPECT_EQ(map->getLayer("nothing"), nullptr);
}

// tmxInt cuts the fraction off towards zero, so 40.9 gives 40 and -3.5 gives -3, not -4. The
// fallback is used both for a missing key and for text that is no number.
TEST_F(TmxMapTest, DictionaryNumbersFallBackWhenMissingOrNotNumbers)
{
    TMXDictionary values{{"x", "40.9"}, {"neg", "-3.5"}, {"word", "left"}};
    EXPECT_EQ(tmxInt(values, "x"), 40);
    EXPECT_EQ(tmxInt(values, "neg"), -3);
    EXPECT_EQ(tmxInt(values, "word", 7), 7);
    EXPECT_EQ(tmxInt(values, "none", -1), -1);
    EXPECT_DOUBLE_EQ(tmxDouble(values, "x"), 40.9);
    EXPECT_EQ(tmxString(values, "none"), "");
}

TEST_F(TmxMapTest, LayerTilesCanBeChangedAndPlaced)
{
    TMXTiledMap* map = TMXTiledMap::create("tmx/battle_csv.tmx");
    ASSERT_NE(map, nullptr);
    TMXLayer* layer = map->getLayer("background");
    // Gid and flip flags go in as one combined number but are read back separately below.
    layer->setTileGID(7 | TMX_TILE_FLIPPED_VERTICALLY, Vec2(4, 2));
    std::uint32_t flags = 0;
    EXPECT_EQ(layer->getTileGIDAt(Vec2(4, 2), &flags), 7u);
    EXPECT_EQ(flags, TMX_TILE_FLIPPED_VERTICALLY);
    layer->removeTileAt(Vec2(4, 2));
    // The flags pointer may be left out when only the gid matters.
    EXPECT_EQ(layer->getTileGIDAt(Vec2(4, 2)), 0u);
    layer->setTileGID(1, Vec2(20, 20));                         // outside: ignored
    // Positions count from the map's bottom to the tile's lower edge: row 0 has seven rows beneath
    // it, and 7 × 64 is 448. Row 7, the last one, stands at 0.
    EXPECT_EQ(layer->getPositionAt(Vec2(0, 0)), Vec2(0, 448));  // the top-left tile
    EXPECT_EQ(layer->getPositionAt(Vec2(13, 7)), Vec2(832, 0));
}

// Coordinates no tile index can hold are outside the layer, not an index.
TEST_F(TmxMapTest, FarOffTileCoordinatesAreOutsideTheLayer)
{
    TMXTiledMap* map = TMXTiledMap::create("tmx/battle_csv.tmx");
    ASSERT_NE(map, nullptr);
    TMXLayer* layer = map->getLayer("background");
    // Converting such floats to an integer is undefined in C++, so the range has to be checked
    // before the conversion. NaN needs care of its own: each ordering comparison with it is false,
    // so a test for "too small or too large" would let it through.
    for (Vec2 far : {Vec2(1e30f, 0), Vec2(0, 1e30f), Vec2(INFINITY, 1), Vec2(2, -INFINITY), Vec2(NAN, 0)}) {
        SCOPED_TRACE(testing::Message() << far.x << ", " << far.y);
        EXPECT_EQ(layer->getTileGIDAt(far), 0u);
        layer->setTileGID(5, far);  // ignored
    }
    // Had one of the writes of 5 been pulled back to the origin instead of ignored, this tile
    // would no longer be 1.
    EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 0)), 1u);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(13, 7)), 5u);
}

// A tileset picture of any claimed width still cuts into rows of whole tiles.
TEST(TmxTilesetTest, TilesPerRowHoldForAnyPictureWidth)
{
    struct Case {
        float imageWidth;
        std::uint32_t gid;
        Rect expected;
    };
    // Tiles lie 34 apart, 32 plus a spacing of 2, after a margin of 1. A width of 256 fits seven,
    // so index 9 is column 2 of row 1, at 69, 35. With an endless width the same index stays in
    // row 0; with an unusable one each tile gets its own row.
    const Case cases[] = {
        {256, 1 + 9, Rect(1 + 2 * 34, 1 + 1 * 34, 32, 32)},  // seven tiles a row
        {1e30f, 1 + 5, Rect(1 + 5 * 34, 1, 32, 32)},         // one endless row
        {INFINITY, 1 + 9, Rect(1 + 9 * 34, 1, 32, 32)},
        {NAN, 1 + 2, Rect(1, 1 + 2 * 34, 32, 32)},  // unknown: one tile a row
        {-1e30f, 1 + 2, Rect(1, 1 + 2 * 34, 32, 32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imageWidth);
        TMXTilesetInfo tileset;
        // The tileset is filled in by hand with no picture loaded, so the rectangle has to follow
        // from these fields alone.
        tileset.firstGid = 1;
        tileset.tileSize = Size(32, 32);
        tileset.spacing = 2;
        tileset.margin = 1;
        // The height of 64 doesn't limit the result: with one tile a row, index 2 is expected at y
        // 69, below that edge.
        tileset.imageSize = Size(c.imageWidth, 64);
        EXPECT_EQ(tileset.getRectForGID(c.gid), c.expected);
    }
}

// Writes a two-by-one map around whatever part a test wants to try.
class TmxWrittenMapTest : public TmxMapTest {
protected:
    // The body goes in front of the layer "top", so layers in it come first in the map. The
    // attributes are pasted right behind a closing quote and must begin with a space. Each call
    // overwrites the same file, so a map has to be loaded before the next one is written.
    std::string writeMap(const std::string& body, const std::string& layerAttributes = "")
    {
        const std::string path = scratch_ / "map.tmx";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk when its path is returned.
        std::ofstream(path) << "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"8\" "
                               "tileheight=\"8\">"
                            << body << "<layer name=\"top\" width=\"2\" height=\"1\"" << layerAttributes
                            << "><data encoding=\"csv\">1,2</data></layer></map>";
        return path;
    }
    testsupport::TempFolder scratch_{"written-maps"};
};

// Groups nest as deep as an editor makes them; a file nesting them without end is refused in one
// line instead of exhausting the stack.
TEST_F(TmxWrittenMapTest, DeeplyNestedGroupsAreRefusedInOneLine)
{
    // Opening and closing tags match at every depth, so the file stays well-formed XML and only
    // the nesting can be the reason for a refusal.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<group>";
        text += "<layer name=\"inner\" width=\"2\" height=\"1\"><data encoding=\"csv\">3,4</data></layer>";
        for (int i = 0; i < depth; ++i) text += "</group>";
        return text;
    };
    {
        LogCapture log;
        // 64 is the deepest nesting still accepted.
        TMXMapInfo* info = TMXMapInfo::create(writeMap(nested(64)));
        ASSERT_NE(info, nullptr) << log.text();
        // One is the layer inside the groups, the other the "top" that writeMap adds after them.
        ASSERT_EQ(info->getLayers().size(), 2u);
        EXPECT_EQ(info->getLayers()[0].name, "inner");
    }
    // 65 is the first depth refused; 100000 stands for a file that would overrun a reader
    // descending without a limit.
    for (int depth : {65, 100000}) {
        SCOPED_TRACE(depth);
        LogCapture log;
        EXPECT_EQ(TMXMapInfo::create(writeMap(nested(depth))), nullptr);
        EXPECT_EQ(log.lineCount(), 1);
        EXPECT_NE(log.text().find("layer groups nest more than 64 deep"), std::string::npos) << log.text();
    }
}

// A layer opacity that is no number in 0..1 is held to that range; one that is no number at all
// leaves the layer opaque.
TEST_F(TmxWrittenMapTest, LayerOpacityOutsideZeroToOneIsHeldToIt)
{
    struct Case {
        const char* opacity;
        std::uint8_t expected;
    };
    // Half opacity is 127.5 of 255 and rounds up to 128. Infinity and 1e300 end at the upper
    // bound, -3 at the lower, and either sign of nan counts as opaque.
    for (const Case& c :
         {Case{"0.5", 128}, Case{"nan", 255}, Case{"-nan", 255}, Case{"inf", 255}, Case{"-3", 0}, Case{"1e300", 255}}) {
        SCOPED_TRACE(c.opacity);
        TMXTiledMap* map = TMXTiledMap::create(writeMap("", std::string(" opacity=\"") + c.opacity + "\""));
        ASSERT_NE(map, nullptr);
        TMXLayer* layer = map->getLayer("top");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getOpacity(), c.expected);
        // The fraction is checked besides the byte made from it. Both comparisons are false for
        // NaN, so these two lines also catch one that slipped through.
        EXPECT_GE(layer->getLayerOpacity(), 0.0f);
        EXPECT_LE(layer->getLayerOpacity(), 1.0f);
    }
}

// A missing picture is no reason to refuse the map: the tileset stays in the list without a
// texture, and the tile ids can still be read.
TEST_F(TmxMapTest, MissingTilesetPictureStillLoadsAndSaysWhichOne)
{
    LogCapture log;
    TMXTiledMap* map = TMXTiledMap::create("tmx/missing_picture.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(log.lineCount(), 1);
    EXPECT_NE(log.text().find("tmx/missing_picture.tmx"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("'tmx/nothere.png'"), std::string::npos) << log.text();
    EXPECT_EQ(map->getMissingPictures(), std::vector<std::string>{"tmx/nothere.png"});
    EXPECT_FALSE(map->getTilesets()[0].texture);
    EXPECT_EQ(map->getLayer("background")->getTileGIDAt(Vec2(1, 0)), 2u);
}

// Whatever the fault, whether in the map, its layer data or its external tileset, the result is
// null and the single log line starts with the map's name.
TEST_F(TmxMapTest, DamagedFilesGiveNullAndOneLineNamingTheFileAndTheFault)
{
    struct Case {
        const char* file;
        const char* fault;
    };
    // The expected counts come from the 14 × 8 battle map: 112 tiles, or 448 bytes at four bytes a
    // tile. The 452 bytes of long_base64.tmx are therefore one tile too many.
    const Case cases[] = {
        {"tmx/nothere.tmx", "file not found"},
        {"tmx/truncated.tmx", "malformed XML"},
        {"tmx/garbage.tmx", "malformed XML"},
        {"tmx/not_a_map.tmx", "not a TMX map"},
        {"tmx/isometric.tmx", "orientation 'isometric' is not supported"},
        {"tmx/bad_base64.tmx", "layer 'background': layer data is not valid base64"},
        {"tmx/bad_zlib.tmx", "layer 'background': compressed layer data is damaged"},
        {"tmx/truncated_zlib.tmx", "layer 'background': compressed layer data is truncated"},
        {"tmx/short_csv.tmx", "layer data has 111 tiles, expected 112"},
        {"tmx/long_base64.tmx", "layer data has 452 bytes, expected 448"},
        {"tmx/short_xml.tmx", "layer data has 111 tiles, expected 112"},
        {"tmx/zstd.tmx", "unsupported layer compression 'zstd'"},
        {"tmx/missing_tsx.tmx", "tileset 'nothere.tsx': file not found"},
        {"tmx/broken_tsx.tmx", "tileset 'broken.tsx': malformed XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Made anew for each file, so that the line count covers this load alone.
        LogCapture log;
        EXPECT_EQ(TMXTiledMap::create(c.file), nullptr);
        EXPECT_EQ(log.lineCount(), 1) << log.text();
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the line begins with the prefix.
        EXPECT_EQ(log.text().rfind(std::string("TMX map '") + c.file + "': ", 0), 0u) << log.text();
        EXPECT_NE(log.text().find(c.fault), std::string::npos) << log.text();
    }
}

// Calls the decoders directly on short strings, without a map file around them. The number passed
// along is the count of tiles the layer should have.
TEST_F(TmxMapTest, LayerDataDecodingRefusesWhatDoesNotFit)
{
    std::string error;
    // Spaces and line breaks around the ids are accepted. The extra parentheses keep the macro
    // from splitting the braced list at its commas.
    EXPECT_EQ(TMXLayerData::decodeCsv(" 1, 2,\n3 ", 3, &error), (std::vector<std::uint32_t>{1, 2, 3}));
    struct Case {
        const char* text;
        const char* fault;
    };
    // 4294967296 is 2 to the 32nd, the first number that no longer fits a 32-bit gid. A minus sign
    // is refused like a letter, because an id must begin with a digit.
    const Case csv[] = {
        {"1,2,", "ends with a comma"}, {"1,,2", "where a tile id belongs"},   {"1,x,3", "where a tile id belongs"},
        {"1 2,3", "after a tile id"},  {"1,-2,3", "where a tile id belongs"}, {"1,4294967296,3", "beyond 32 bits"},
    };
    for (const Case& c : csv) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(TMXLayerData::decodeCsv(c.text, 3, &error).has_value());
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    EXPECT_EQ(TMXLayerData::decodeBase64("TWFu"), (std::vector<std::uint8_t>{'M', 'a', 'n'}));
    // Whitespace is skipped, even inside a group of four, and a single padding sign means the last
    // group holds two bytes instead of three.
    EXPECT_EQ(TMXLayerData::decodeBase64(" TW\nE= "), (std::vector<std::uint8_t>{'M', 'a'}));
    // In turn: an incomplete group, padding before a letter, more data after padding, a lone
    // letter that carries too few bits for one byte, and a character outside the alphabet.
    for (const char* bad : {"TWE", "TW=E", "TWE=TWFu", "T===", "TW@u"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TMXLayerData::decodeBase64(bad).has_value());
    }
    // Eight characters with two of padding hold four bytes, exactly the one tile asked for, so
    // this has to succeed.
    EXPECT_FALSE(TMXLayerData::decode("AQAAAA==", "base64", "", 1, &error) == std::nullopt);
    EXPECT_FALSE(TMXLayerData::decode("1", "hex", "", 1, &error).has_value());
    EXPECT_NE(error.find("unsupported layer encoding 'hex'"), std::string::npos);
}

// The game's battle map derives from the tile map and is built through its init.
class DerivedMap : public TMXTiledMap {
public:
    // The base goes first and its refusal is passed on at once, so the flag is set only on a map
    // whose file was loaded.
    bool init(const std::string& file)
    {
        if (!TMXTiledMap::init(file)) return false;
        initialised = true;
        return true;
    }
    bool initialised = false;
};

// makeAutoreleased hands its argument to the derived init and gives null when that returns false,
// so a caller never gets a half-built map.
TEST_F(TmxMapTest, DerivedMapsAreRefusedWhenTheFileIs)
{
    LogCapture log;
    DerivedMap* good = makeAutoreleased<DerivedMap>(std::string("tmx/battle_zlib.tmx"));
    ASSERT_NE(good, nullptr);
    EXPECT_TRUE(good->initialised);
    EXPECT_EQ(makeAutoreleased<DerivedMap>(std::string("tmx/garbage.tmx")), nullptr);
    // The capture spans both loads: the good one adds nothing, the refused one its single line.
    EXPECT_EQ(log.lineCount(), 1);
}

// The Tiled editor's own example maps, as Debian ships them.
class TiledExampleMapTest : public TmxMapTest {
protected:
    // Runs once before the first test of this suite, and the tests share both copies. They should
    // only read them, since a changed file would carry over into the next test.
    static void SetUpTestSuite()
    {
        withPictures = new testsupport::TiledExamples(testsupport::TiledExamples::Pictures::kept);
        withoutPictures = new testsupport::TiledExamples(testsupport::TiledExamples::Pictures::leftOut);
    }
    static void TearDownTestSuite()
    {
        delete withPictures;
        delete withoutPictures;
    }
    void SetUp() override
    {
        // This override replaces the base's SetUp, so it has to be called by hand; without it the
        // asset root would not be set for relative names.
        TmxMapTest::SetUp();
        // A fatal failure here keeps the test body from running, so a copy that could not be
        // prepared is reported by its own message rather than by failing loads.
        ASSERT_EQ(withPictures->problem(), "");
        ASSERT_EQ(withoutPictures->problem(), "");
    }
    static std::string example(const std::string& name) { return *withPictures / name; }

    // Plain pointers, filled when the suite starts, so that nothing is prepared while the program
    // is still initialising its statics.
    static inline testsupport::TiledExamples* withPictures = nullptr;
    static inline testsupport::TiledExamples* withoutPictures = nullptr;
};

TEST_F(TiledExampleMapTest, DesertMapWithSpacedExternalTileset)
{
    LogCapture log;
    TMXTiledMap* map = TMXTiledMap::create(example("desert.tmx"));
    ASSERT_NE(map, nullptr) << log.text();
    EXPECT_EQ(log.lineCount(), 0) << log.text();
    EXPECT_EQ(map->getMapSize(), Size(40, 40));
    EXPECT_EQ(map->getTileSize(), Size(32, 32));
    ASSERT_EQ(map->getTilesets().size(), 1u);
    const TMXTilesetInfo& tileset = map->getTilesets()[0];
    EXPECT_EQ(tileset.name, "Desert");
    EXPECT_EQ(tileset.spacing, 1);
    EXPECT_EQ(tileset.margin, 1);
    EXPECT_EQ(tileset.columns, 8);
    // The name of the external file the tileset was read from, as opposed to the picture it uses.
    EXPECT_EQ(tileset.sourceFile, "desert.tsx");
    ASSERT_TRUE(tileset.texture);
    EXPECT_EQ(tileset.texture->getPixelsWide(), 265);  // 8 tiles of 32, 7 gaps and two margins of 1
    // Tile 10 (gid 11) is in the second row, third column: 1 + 2·33, 1 + 1·33.
    EXPECT_EQ(tileset.getRectForGID(11), Rect(67, 34, 32, 32));
    ASSERT_NE(map->getLayer("Ground"), nullptr);
    EXPECT_EQ(map->getLayer("Ground")->getTileGIDAt(Vec2(0, 0)), 30u);
}

TEST_F(TiledExampleMapTest, SewersMapWithEmbeddedTilesetAndTwoZlibLayers)
{
    LogCapture log;
    TMXTiledMap* map = TMXTiledMap::create(example("sewers.tmx"));
    ASSERT_NE(map, nullptr) << log.text();
    EXPECT_EQ(log.lineCount(), 0) << log.text();
    ASSERT_EQ(map->getLayers().size(), 2u);
    EXPECT_EQ(map->getLayer("Bottom")->getTileGIDAt(Vec2(2, 0)), 34u);
    EXPECT_EQ(map->getLayer("Top")->getTileGIDAt(Vec2(36, 0)), 54u);
    EXPECT_EQ(map->getLayer("Top")->getTileGIDAt(Vec2(0, 0)), 0u);
    EXPECT_FLOAT_EQ(map->getLayer("Top")->getLayerOpacity(), 0.49f);
    EXPECT_EQ(map->getLayer("Top")->getLocalZOrder(), 1);
}

TEST_F(TiledExampleMapTest, IslandMapKeepsFlipFlagsAndFlipsObjectY)
{
    TMXTiledMap* map = TMXTiledMap::create(example("rpg/island.tmx"));
    ASSERT_NE(map, nullptr);
    std::uint32_t flags = 0;
    // The stored number carries the flip bits as well; 371 is what remains without them.
    EXPECT_EQ(map->getLayer("Ground")->getTileGIDAt(Vec2(22, 18), &flags), 371u);
    EXPECT_EQ(flags, TMX_TILE_FLIPPED_VERTICALLY | TMX_TILE_FLIPPED_DIAGONALLY);
    TMXObjectGroup* objects = map->getObjectGroup("Objects");
    ASSERT_NE(objects, nullptr);
    // The dictionary can be used without a null check: an unknown name would give an empty one,
    // and the comparisons below would fail on empty text.
    TMXDictionary start = objects->getObject("Starting Point");
    EXPECT_EQ(tmxString(start, "shape"), "point");
    EXPECT_EQ(tmxString(start, "x"), "794.667");
    EXPECT_EQ(tmxString(start, "y"), "280.333");  // 47 × 16 − 471.667
    TMXDictionary exit = objects->getObject("Exit");
    EXPECT_EQ(tmxString(exit, "y"), "496");  // 752 − 208 − 48
    EXPECT_EQ(tmxString(exit, "type"), "exit");
}

// Debian ships this one gzip-compressed.
TEST_F(TiledExampleMapTest, OutsideMapWithEveryObjectShapeAndProperties)
{
    TMXTiledMap* map = TMXTiledMap::create(example("orthogonal-outside.tmx"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getProperty("enemyTint"), "#ffa33636");
    std::uint32_t flags = 0;
    EXPECT_EQ(map->getLayer("Fringe")->getTileGIDAt(Vec2(23, 9), &flags), 163u);
    EXPECT_EQ(flags, TMX_TILE_FLIPPED_HORIZONTALLY);
    TMXObjectGroup* objects = map->getObjectGroup("Objects");
    ASSERT_NE(objects, nullptr);
    // The map is 31 × 16 = 496 pixels high.
    TMXDictionary maggots = objects->getObject("maggots");
    EXPECT_EQ(tmxString(maggots, "y"), "323");
    // A custom property, found next to built-in values such as "y".
    EXPECT_EQ(tmxString(maggots, "spawncount"), "5");
    EXPECT_EQ(tmxString(maggots, "type"), "location");
    TMXDictionary chest = objects->getObject("discover chest");
    EXPECT_EQ(tmxString(chest, "shape"), "ellipse");
    EXPECT_EQ(tmxString(chest, "y"), "169");
    EXPECT_EQ(tmxString(chest, "script"), "chest-discovered.lua");
    TMXDictionary fixture = objects->getObject("unreachable");
    EXPECT_EQ(tmxString(fixture, "shape"), "polygon");
    EXPECT_EQ(tmxString(fixture, "y"), "338");
    EXPECT_EQ(tmxString(fixture, "static"), "true");
    // Only the beginning of the list is compared. Its first point is 0,0 because the points are
    // relative to the object's own position.
    EXPECT_EQ(tmxString(fixture, "polygonPoints").rfind("0,0 55,-23", 0), 0u);
    EXPECT_EQ(tmxString(objects->getObject("guard"), "shape"), "polyline");
    const TMXDictionary* flipped = objectWithId(*objects, "12");
    ASSERT_NE(flipped, nullptr);
    EXPECT_EQ(tmxString(*flipped, "gid"), "282");
    EXPECT_EQ(tmxString(*flipped, "flipX"), "1");
    // This is a tile object, so its height is not subtracted as it would be for a rectangle.
    EXPECT_EQ(tmxString(*flipped, "y"), "260.667");  // 496 − 235.333
    const TMXDictionary* sign = objectWithId(*objects, "34");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(tmxString(*sign, "text"), "East West");
}

// A map whose pictures are gone still loads, and says on one line what is missing.
TEST_F(TiledExampleMapTest, MissingPicturesAreReportedOnOneLine)
{
    struct Case {
        std::string file;
        std::size_t missing;
        const char* shown;
    };
    // The log names only the first few pictures: of the 62 missing from sandbox.tmx, eight are
    // shown and the remaining 54 are counted. getMissingPictures() still holds all 62.
    const Case cases[] = {
        {*withoutPictures / "desert.tmx", 1, "tmw_desert_spacing.png"},
        {*withoutPictures / "sticker-knight/map/sandbox.tmx", 62, "and 54 more"},
        // An image collection of ours with one picture there and one not.
        {std::string(VANTROBEL_FIXTURES) + "/tmx/collection/garden.tmx", 1, "scarecrow.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        TMXTiledMap* map = TMXTiledMap::create(c.file);
        ASSERT_NE(map, nullptr) << log.text();
        EXPECT_EQ(log.lineCount(), 1);
        EXPECT_NE(log.text().find(c.shown), std::string::npos) << log.text();
        EXPECT_EQ(map->getMissingPictures().size(), c.missing);
    }
    TMXTiledMap* garden = TMXTiledMap::create("tmx/collection/garden.tmx");
    ASSERT_NE(garden, nullptr);
    // The tile ids are kept even though one picture of this collection is missing.
    EXPECT_EQ(garden->getLayer("platforms")->getTileGIDAt(Vec2(13, 6)), 1u);
    // A tile object's y is its bottom edge already: 256 − 160.
    EXPECT_EQ(tmxString(garden->getObjectGroup("characters")->getObjects()[0], "y"), "96");
}

TEST_F(TiledExampleMapTest, ImageCollectionMapWithRotatedObjectsAndTemplates)
{
    LogCapture log;
    TMXTiledMap* knight = TMXTiledMap::create(example("sticker-knight/map/sandbox.tmx"));
    ASSERT_NE(knight, nullptr) << log.text();
    EXPECT_EQ(log.lineCount(), 0) << log.text();
    // This is the same map that lacks 62 pictures in the other copy, so here all of them must have
    // been found.
    EXPECT_TRUE(knight->getMissingPictures().empty());
    const TMXDictionary* wall = objectWithId(*knight->getObjectGroup("castle"), "153");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(tmxString(*wall, "rotation"), "90");
    EXPECT_EQ(tmxString(*wall, "gid"), "29");
    const TMXDictionary* hero = objectWithId(*knight->getObjectGroup("game"), "58");
    ASSERT_NE(hero, nullptr);
    // The object keeps the path of the template it was made from, in the form shown here, relative
    // rather than joined to the examples folder.
    EXPECT_EQ(tmxString(*hero, "template"), "templates/hero.tx");
}

}  // namespace
