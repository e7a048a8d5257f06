// The Tiled editor's own tools on every shipped map: its renderer reads each one, draws the same
// tiles as the game's renderer, and its editor saves each one back byte for byte.
#include "LevelKinds.h"
#include "MapRender.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PixelImage.h"
#include "platform/scene/Director.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The closing slash is needed, since map names are joined to it as plain text.
const std::string kRoot = VANTROBEL_ASSET_ROOT "/";

// The path below the asset root, in the form the game's renderer takes; the command lines put the
// root before it.
std::string mapName(int theme, int map)
{
    return "subject/subject" + std::to_string(theme) + "/tmx/map" + std::to_string(map) + ".tmx";
}

// Runs a command with Qt's offscreen platform; its exit status.
int runQuiet(const std::string& command, const fs::path& log)
{
    // Both output streams go to the log, so a failed command can be explained in the test's
    // message. The log's folder also serves as the runtime directory, so it must exist before the
    // call.
    const std::string line = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + log.parent_path().string() + " " + command +
                             " > " + log.string() + " 2>&1";
    const int status = std::system(line.c_str());
    // A command ended by a signal has no exit status; it gives -1, which the tests do not take for
    // success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binary mode keeps line ends as they are, which the byte-for-byte comparison needs. A file that
// cannot be opened reads as empty text.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test an empty working folder and points the game's file lookup at the shipped assets,
// so that the game and the Tiled tools read the same maps.
class TiledToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vantrobel-tiled-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::FileUtils::getInstance().setAssetRoot(kRoot);
        // Both tools must be found on the path. A fatal failure in SetUp keeps the test body from
        // running, though TearDown still runs.
        ASSERT_EQ(std::system("command -v tmxrasterizer > /dev/null && command -v tiled > /dev/null"), 0)
            << "the Tiled tools are missing (Debian package tiled, listed in deps.txt)";
    }
    void TearDown() override
    {
        // The director, the pool and the asset root outlive a test, so they are put back for the
        // next one. The pool is drained after the reset to take in whatever the reset leaves
        // there.
        platform::Director::reset();
        platform::AutoreleasePool::shared().drain();
        platform::FileUtils::getInstance().setAssetRoot("");
        fs::remove_all(dir);
    }
    fs::path dir;
};

// The mean colour of one tile, per channel.
std::array<double, 3> tileMean(const platform::PixelImage& image, int column, int row)
{
    // Doubles hold the sums of 64 * 64 = 4096 pixels without overflow and keep the fractions of
    // the mean. Alpha is left out.
    std::array<double, 3> sum{0, 0, 0};
    for (int y = row * levels::kTile; y < (row + 1) * levels::kTile; ++y)
        for (int x = column * levels::kTile; x < (column + 1) * levels::kTile; ++x) {
            const platform::Color4B p = image.pixel(x, y);
            sum[0] += p.r;
            sum[1] += p.g;
            sum[2] += p.b;
        }
    for (double& s : sum) s /= levels::kTile * levels::kTile;
    return sum;
}

}  // namespace

TEST_F(TiledToolsTest, TheTiledRendererReadsEveryMapAndDrawsItsTilesAsTheGameDoes)
{
    for (int theme = 1; theme <= levels::kThemes; ++theme) {
        for (int map = 1; map <= levels::kMapsPerTheme; ++map) {
            const std::string name = mapName(theme, map);
            SCOPED_TRACE(name);
            const fs::path png = dir / "tiled.png";
            // The picture has one name for all maps, so the last one is removed first; otherwise a
            // run that wrote nothing could pass with the map before.
            fs::remove(png);
            // The object layer is hidden because the game's side of the comparison draws the tile
            // layers alone.
            const int status =
                runQuiet("tmxrasterizer --hide-layer object " + kRoot + name + " " + png.string(), dir / "tiled.log");
            ASSERT_EQ(status, 0) << "tmxrasterizer cannot read " << name << ": " << readAll(dir / "tiled.log");
            std::shared_ptr<platform::PixelImage> tiled = platform::PixelImage::load(png.string());
            ASSERT_TRUE(tiled);
            // 14 columns and 8 rows of 64 points. The comparison reads pixels by tile, so a
            // smaller picture would be read past its edge.
            ASSERT_EQ(tiled->width(), 896);
            ASSERT_EQ(tiled->height(), 512);

            std::string error;
            std::shared_ptr<platform::PixelImage> game = levels::renderTileLayers(name, error);
            ASSERT_TRUE(game) << error;
            // Tile by tile: the same picture, up to how the two renderers blend edges.
            for (int row = 0; row < levels::kRows; ++row)
                for (int column = 0; column < levels::kColumns; ++column) {
                    const auto a = tileMean(*tiled, column, row), b = tileMean(*game, column, row);
                    // Three steps out of 255 in a tile's mean leave room for blended edges, while
                    // a tile with a clearly different mean colour is still found.
                    for (int channel = 0; channel < 3; ++channel)
                        EXPECT_NEAR(a[channel], b[channel], 3.0)
                            << "tile " << column << "," << row << " channel " << channel;
                }
            // Done for each map, so the objects of the loaded maps do not gather over the whole
            // run.
            platform::AutoreleasePool::shared().drain();
        }
    }
}

TEST_F(TiledToolsTest, TheTiledEditorSavesEveryMapUnchanged)
{
    for (int theme = 1; theme <= levels::kThemes; ++theme) {
        const fs::path folder = dir / ("subject" + std::to_string(theme));
        fs::create_directories(folder);
        const fs::path source = fs::path(kRoot) / ("subject/subject" + std::to_string(theme)) / "tmx";
        // The tileset and its picture go into the folder first, so the copied maps find them
        // beside themselves as in the assets.
        for (const char* file : {"tileset.tsx", "tileset.png"})
            fs::copy_file(source / file, folder / file, fs::copy_options::overwrite_existing);
        for (int map = 1; map <= levels::kMapsPerTheme; ++map) {
            const std::string name = "map" + std::to_string(map) + ".tmx";
            SCOPED_TRACE(theme);
            SCOPED_TRACE(name);
            // The saved file lies in the same folder as its copy, so the path from the map to its
            // tileset stays the same; from another folder it would be written differently and the
            // bytes would not match.
            const fs::path copy = folder / name, saved = folder / ("saved-" + name);
            fs::copy_file(source / name, copy, fs::copy_options::overwrite_existing);
            const int status =
                runQuiet("tiled --export-map tmx " + copy.string() + " " + saved.string(), dir / "tiled.log");
            ASSERT_EQ(status, 0) << readAll(dir / "tiled.log");
            // Saved beside a copy of its tileset, Tiled writes the very file it read.
            std::string original = readAll(source / name);
            // The comparison is with the shipped file and not the copy, so it would also notice a
            // copy that Tiled had changed.
            EXPECT_EQ(readAll(saved), original);
        }
    }
}
