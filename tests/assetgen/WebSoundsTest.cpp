// The browser build's sounds: every sound of the desktop's, synthesised again at the lighter web bit
// rates, and still of the same length (the menu tune must loop as seamlessly in the page).
#include "Generator.h"
#include "assetgen/support/AssetManifest.h"
#include "assetgen/support/DecodedSound.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace assetgen_test;
namespace fs = std::filesystem;

namespace {

class WebSounds : public AssetRoot {
protected:
    void SetUp() override
    {
        AssetRoot::SetUp();
        assetgen::AssetSink sink(folder.path(), platform::TextureKey{}, false);
        std::vector<assetgen::Job> jobs;
        assetgen::addSoundJobs(jobs, assetgen::kWebBitrates);
        assetgen::runJobs(jobs, sink, 2);
        ASSERT_TRUE(sink.ok());
    }
    // The name decodeSound() finds the web copy of `sound` under.
    std::string webName(const std::string& sound) const
    {
        return fs::relative(fs::path(folder.path()) / sound, kRoot).generic_string();
    }

    testsupport::TempFolder folder{"web-sounds"};
};

TEST_F(WebSounds, EverySoundIsThereAndTheEncodedOnesLighter)
{
    ASSERT_FALSE(manifest().sounds.empty());
    for (const std::string& sound : manifest().sounds) {
        SCOPED_TRACE(sound);
        const fs::path web = fs::path(folder.path()) / sound;
        ASSERT_TRUE(fs::is_regular_file(web));
        const auto desktopSize = readAsset(sound).size();
        if (sound.ends_with(".mp3")) {
            EXPECT_LT(fs::file_size(web), desktopSize);
        } else {
            EXPECT_EQ(fs::file_size(web), desktopSize);  // the wave file is the same
        }
    }
}

TEST_F(WebSounds, TheLoopsKeepTheirLength)
{
    for (const char* loop : {"music/other/mainbg.mp3", "music/pt/pt3.mp3"}) {
        SCOPED_TRACE(loop);
        const DecodedSound desktop = decodeSound(loop);
        const DecodedSound web = decodeSound(webName(loop));
        ASSERT_TRUE(desktop.loaded && web.loaded) << web.error;
        EXPECT_EQ(web.samples.size(), desktop.samples.size());
        EXPECT_NEAR(web.musicSeconds, desktop.musicSeconds, 0.001);
        EXPECT_GT(loudnessOf(web.samples), loudnessOf(desktop.samples) * 0.8);
    }
}

}  // namespace
