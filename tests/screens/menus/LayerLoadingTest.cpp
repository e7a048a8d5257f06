// The loading screen: the logo on white, the shared atlases loaded, and the main menu one second
// after the screen started.
#include "screens/menus/LayerLoading.h"

#include "screens/support/MenuFixture.h"

#include "support/TempFolder.h"

#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/ui/LayerColor.h"
#include "presentation/AnimationManager.h"

#include <filesystem>

namespace {

using testsupport::MenuFixture;

using LayerLoadingTest = MenuFixture;

// The steps add up to frame counts at 60 frames a second: 1 for the first picture, 8 for the
// loading, 59 just short of the second and 61 just past it.
TEST_F(LayerLoadingTest, ShowsTheLogoFirstLoadsTheSharedAtlasesOverItAndOpensTheMainMenuAfterOneSecond)
{
    const char* const atlases[] = {"accessory.plist", "bonus.plist", "turret/newTurretHint.plist", "mainpage.plist",
                                   "mainlayer.plist"};
    platform::SpriteFrameCache* frames = platform::SpriteFrameCache::getInstance();
    // The frame cache is one shared instance, so atlases left in it by earlier code would make the
    // checks after the first frame fail.
    frames->removeAllSpriteFrames();
    platform::Director::getInstance()->replaceScene(LayerLoading::scene());
    step();
    for (const char* atlas : atlases) EXPECT_FALSE(frames->isAtlasLoaded(atlas)) << atlas << ": not for the first frame";
    step(7);
    for (const char* atlas : atlases) EXPECT_TRUE(frames->isAtlasLoaded(atlas)) << atlas;
    EXPECT_NE(AnimationManager::getInstance()->getAnimation(ANIMATION_FOCUS_MARKER), nullptr)
        << "the animation catalog is built over the logo too";
    // Counted after the loading screen itself was put on stage, so that only a later scene change
    // can raise the number.
    const std::size_t changes = traced("scene").size();
    step(51);
    EXPECT_EQ(traced("scene").size(), changes) << "the logo stays its second";
    step(2);
    ASSERT_EQ(traced("scene").size(), changes + 1);
    EXPECT_NE(traced("scene").back().find("\"name\":\"LayerWelcome\",\"transition\":\"fade\",\"duration\":1"),
              std::string::npos)
        << traced("scene").back();
}

// The layer is never shown and no frame is stepped, so the loading checked here happens inside the
// call to enterNextScene.
TEST_F(LayerLoadingTest, LeavingEarlyLoadsWhatIsLeftFirst)
{
    platform::SpriteFrameCache* frames = platform::SpriteFrameCache::getInstance();
    frames->removeAllSpriteFrames();
    LayerLoading* layer = LayerLoading::create();
    ASSERT_NE(layer, nullptr);
    layer->enterNextScene(0);
    // The first and last names of the list in the test above stand for the whole run of atlases.
    for (const char* atlas : {"accessory.plist", "mainlayer.plist"}) EXPECT_TRUE(frames->isAtlasLoaded(atlas)) << atlas;
    EXPECT_FALSE(layer->loadNextPiece()) << "nothing is left";
}

TEST_F(LayerLoadingTest, WithoutTheLogoTheSceneHoldsOnlyTheWhite)
{
    // An asset root whose logo is missing: everything else comes from the built one.
    testsupport::TempFolder root;
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(root.path());
    for (const char* name : {"mainpage.plist", "mainpage.png"})
        std::filesystem::copy_file(std::string(VANTROBEL_BUILD_DIR "/assets/") + name, root / name);
    // Without its logo the layer is refused as null, yet scene() must still return a usable scene,
    // with the white as its single child.
    EXPECT_EQ(LayerLoading::create(), nullptr);
    platform::Scene* scene = LayerLoading::scene();
    // Asserted, not just expected, because front() on an empty child list would be undefined.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* white = dynamic_cast<platform::LayerColor*>(scene->getChildren().front());
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getColor(), (platform::Color3B{255, 255, 255}));
    EXPECT_EQ(white->getOpacity(), 255);
}

}  // namespace
