// A partial asset folder laid over a complete one: every file it holds wins, the rest comes from
// below, including the files that a file of the overlay names (a map's tileset).
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Ref.h"
#include "platform/files/FileUtils.h"
#include "platform/tmx/TMXMapInfo.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::FileUtils;

namespace {

// Lays a folder holding one edited map over a folder with the full set and reads both through
// FileUtils. The fixture writes the files, makes the overlay the asset root and adds the built
// folder as a search path behind it. The text "built" or "edited" inside a file tells which copy
// was read. FileUtils is a shared singleton, so the fixture clears its paths before and after each
// test.
void writePlain(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string mapNaming(const std::string& layerName)
{
    return "<map version=\"1.8\" orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"64\" "
           "tileheight=\"64\">\n <tileset firstgid=\"1\" source=\"tileset.tsx\"/>\n <layer name=\"" +
           layerName + "\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,2</data></layer>\n</map>\n";
}

// Local tile id 1 carries the property; with the map's firstgid of 1 it becomes global id 2. The
// image named here is never written to disk, so loading the map's description must work without
// it.
const char* kTileset =
    "<tileset name=\"t\" tilewidth=\"64\" tileheight=\"64\" tilecount=\"2\" columns=\"2\">\n"
    " <image source=\"tileset.png\" width=\"128\" height=\"64\"/>\n"
    " <tile id=\"1\"><properties><property name=\"name\" value=\"built\"/></properties></tile>\n</tileset>\n";

class AssetOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writePlain(built / "levels/map1.tmx", mapNaming("built"));
        writePlain(built / "levels/map2.tmx", mapNaming("built"));
        writePlain(built / "levels/tileset.tsx", kTileset);
        writePlain(built / "data/waves.txt", "built");
        writePlain(overlay / "levels/map1.tmx", mapNaming("edited"));
        files.clearSearchPaths();
        files.setAssetRoot(overlay.string());
        files.addSearchPath(built.string());
    }
    void TearDown() override
    {
        files.clearSearchPaths();
        files.setAssetRoot("");
    }

    FileUtils& files = FileUtils::getInstance();
    // Declared before the two paths because their initialisers use it, and members are initialised
    // in declaration order.
    testsupport::TempFolder base{"overlay"};
    fs::path built = base / "built";
    fs::path overlay = base / "overlay";
};

}  // namespace

TEST_F(AssetOverlayTest, AFileOfTheOverlayWinsAndTheRestComesFromTheBuiltRoot)
{
    EXPECT_EQ(files.getStringFromFile("levels/map1.tmx"), mapNaming("edited"));
    EXPECT_EQ(files.getStringFromFile("levels/map2.tmx"), mapNaming("built"));
    EXPECT_EQ(files.getStringFromFile("data/waves.txt"), std::string("built"));
    EXPECT_FALSE(files.getStringFromFile("data/missing.txt"));
}

TEST_F(AssetOverlayTest, AnEditedMapFindsItsTilesetInTheBuiltRoot)
{
    std::string error;
    // The RefPtr takes its reference before the pool is drained, so the map outlives the drain and
    // goes with the pointer.
    platform::RefPtr<platform::TMXMapInfo> map(platform::TMXMapInfo::create("levels/map1.tmx", &error));
    platform::AutoreleasePool::shared().drain();
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->getLayers().size(), 1u);
    EXPECT_EQ(map->getLayers().front().name, "edited");
    // The overlay has no tileset.tsx beside its map, so finding the tile's property proves that
    // the reference was resolved in the built folder.
    ASSERT_TRUE(map->getTileProperties().count(2));
    EXPECT_EQ(platform::tmxString(map->getTileProperties().at(2), "name"), "built");
}
