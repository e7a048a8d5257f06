// The web asset root made from a small desktop root: which pictures take their palette form, that
// enciphered textures stay enciphered, files stored once, web sounds standing in, stale files gone.
#include "LighterPicture.h"
#include "WebAssetRoot.h"
#include "support/Pictures.h"

#include "platform/files/SharedFiles.h"
#include "platform/render/PixelImage.h"
#include "platform/render/PngEncoder.h"
#include "platform/textures/TextureCipher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using webassetstest::Picture;

namespace {

// One key for the whole suite: the tests encipher and decipher with it, and the fixture hands the
// same one to the root's options.
const platform::TextureKey kKey{{0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u}};

std::vector<std::uint8_t> pngOf(const Picture& p) { return platform::encodePng(p.rgba, p.width, p.height); }

// Goes by the byte range, so zero bytes survive; writeFile() takes its content as a string, and
// PNG data has to pass through one.
std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::vector<std::uint8_t> bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// `paletted` is the expected outcome: true where the palette form is close enough to the picture
// to replace it, false where the file must stay as it was.
struct LighterCase {
    const char* name;
    Picture picture;
    bool paletted;
};

void PrintTo(const LighterCase& c, std::ostream* out) { *out << c.name; }

class LighterPictureCases : public ::testing::TestWithParam<LighterCase> {};

// Each picture goes through twice, plain and enciphered, and the outcome must be the same; a file
// that came in enciphered must also go out enciphered.
TEST_P(LighterPictureCases, ThePaletteFormOnlyWhereItHolds)
{
    const LighterCase& c = GetParam();
    const auto png = pngOf(c.picture);
    for (bool enciphered : {false, true}) {
        const auto file = enciphered ? platform::encipherTexture(png, kKey) : png;
        const auto lighter = webassets::lighterPicture(file, kKey, {});
        EXPECT_EQ(lighter.paletted, c.paletted) << (enciphered ? "enciphered" : "plain");
        EXPECT_TRUE(lighter.problem.empty()) << lighter.problem;
        EXPECT_EQ(platform::isEncipheredTexture(lighter.bytes), enciphered);
        // A picture whose palette form does not hold comes back byte for byte, still enciphered if
        // it was, so the size and colour type checks below do not apply to it.
        if (!c.paletted) {
            EXPECT_EQ(lighter.bytes, file);
            continue;
        }
        EXPECT_LT(lighter.bytes.size(), file.size());
        // The PNG header can be read only in the plain form, so an enciphered result is deciphered
        // before its bytes are looked at.
        const auto plain = enciphered ? *platform::decipherTexture(lighter.bytes, kKey, nullptr) : lighter.bytes;
        // Byte 25 of a PNG is its colour type: 8 bytes of signature, 4 of chunk length, 4 of chunk
        // type, 4 of width, 4 of height and 1 of bit depth come before it. Type 3 means palette.
        EXPECT_EQ(plain[25], 3) << "colour type of the lighter file";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, LighterPictureCases,
                         ::testing::Values(LighterCase{"speckled", webassetstest::speckled(), true},
                                           LighterCase{"noise", webassetstest::noise(), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be decoded is passed through unchanged with a problem reported, so the caller
// still has bytes to store and a reason to show.
TEST(LighterPicture, AFileThatIsNoPictureIsKeptAndNamed)
{
    const auto file = bytes("not a picture");
    const auto lighter = webassets::lighterPicture(file, kKey, {});
    EXPECT_FALSE(lighter.paletted);
    EXPECT_EQ(lighter.bytes, file);
    EXPECT_FALSE(lighter.problem.empty());
}

class WebAssetRootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The same picture under two paths: the pair gives the root a file to store once and list
        // as shared.
        testsupport::writeFile(desktop / "a/gradient.png", text(pngOf(webassetstest::speckled())));
        testsupport::writeFile(desktop / "b/gradient.png", text(pngOf(webassetstest::speckled())));
        testsupport::writeFile(desktop / "c/noise.png", text(pngOf(webassetstest::noise())));
        testsupport::writeFile(desktop / "music/tune.mp3", "desktop tune");
        testsupport::writeFile(desktop / "data/level.txt", "level");
        // The same relative path as the desktop tune, which is how a web sound is matched to the
        // one it replaces; the different text shows which of the two was stored.
        testsupport::writeFile(sounds / "music/tune.mp3", "web tune");
        testsupport::writeFile(desktop / "icons/vantrobel_48.png", text(pngOf(webassetstest::fewColours())));
        testsupport::writeFile(desktop / "assetgen-manifest.txt", "image a/speckled.png 64 64 plain\n");
        options.desktopRoot = desktop.path();
        options.webRoot = web.path();
        options.webSounds = sounds.path();
        options.key = kKey;
        // With more than one thread the expectations must hold whichever picture is finished
        // first, including that a/gradient.png is the stored copy and b/gradient.png the listed
        // one.
        options.threads = 2;
    }

    testsupport::TempFolder desktop{"webroot-desktop"};
    testsupport::TempFolder sounds{"webroot-sounds"};
    testsupport::TempFolder web{"webroot-web"};
    webassets::WebRootOptions options;
};

TEST_F(WebAssetRootTest, EachFileIsThereOnceInItsWebForm)
{
    const auto report = webassets::writeWebRoot(options);
    EXPECT_TRUE(report.problems.empty());
    // The fixture writes seven files to the desktop root; the icon and the manifest are not
    // counted, which leaves two gradients, the noise, the tune and the level. The icon is missing
    // from the three pictures too.
    EXPECT_EQ(report.files, 5);
    EXPECT_EQ(report.pictures, 3);
    EXPECT_EQ(report.picturesPaletted, 2);  // both copies of the speckled picture
    EXPECT_EQ(report.soundsReplaced, 1);
    EXPECT_EQ(report.sharedFiles, 1);
    EXPECT_LT(report.webBytes, report.desktopBytes);

    EXPECT_EQ(testsupport::readFile(web / "music/tune.mp3"), "web tune");
    EXPECT_EQ(testsupport::readFile(web / "data/level.txt"), "level");
    // Noise does not hold in 256 colours, so its file must arrive unchanged.
    EXPECT_EQ(testsupport::readFile(web / "c/noise.png"), testsupport::readFile(desktop / "c/noise.png"));
    EXPECT_FALSE(fs::exists(web / "b/gradient.png"));
    // A line of the list gives the path left out, a tab, and the path whose file stands for it.
    EXPECT_EQ(testsupport::readFile(web / platform::kSharedFilesList), "b/gradient.png\ta/gradient.png\n");

    // As the page sees it once the shared files are linked.
    std::string problem;
    ASSERT_TRUE(platform::linkSharedFiles(web.path(), &problem)) << problem;
    EXPECT_EQ(testsupport::readFile(web / "b/gradient.png"), testsupport::readFile(web / "a/gradient.png"));
}

// The second run writes into the web root the first one filled, so it has to undo earlier results
// as well as add new ones.
TEST_F(WebAssetRootTest, ARunAgainRemovesWhatTheDesktopRootNoLongerHas)
{
    webassets::writeWebRoot(options);
    fs::remove(desktop / "data/level.txt");
    // This removes the copy that was stored, not the one that was listed.
    fs::remove(desktop / "a/gradient.png");
    const auto report = webassets::writeWebRoot(options);
    EXPECT_EQ(report.sharedFiles, 0);
    EXPECT_FALSE(fs::exists(web / "data/level.txt"));
    EXPECT_FALSE(fs::exists(web / "a/gradient.png"));
    // The first run left this path as a mere line in the list; with its twin gone it has to become
    // a file of its own, and nothing is shared any more.
    EXPECT_TRUE(fs::exists(web / "b/gradient.png"));
    EXPECT_EQ(testsupport::readFile(web / platform::kSharedFilesList), "");
}

}  // namespace
