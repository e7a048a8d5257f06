// The animation catalog's rules: numbers, frame patterns, skipped and required frames, shared
// animations and the theme's walk cycles.
#include "presentation/AnimationManager.h"

#include "BuildKeys.h"
#include "data/GameGlobal.h"
#include "framework/TivUtility.h"
#include "platform/actions/Animate.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/sprites/Texture.h"
#include "platform/store/UserDefault.h"
#include "presentation/support/PresentationFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

using namespace platform;

namespace {

// Checks the animation catalog against fixture atlases, comparing frame counts, atlas positions,
// delays and object identity. The catalog, GameGlobal and the frame and animation caches are
// singletons, so tests share them: assets and game data are put in place before the tests of a
// suite, and the caches are emptied after each one. Theme tests only set the theme on GameGlobal,
// then read the catalog and the caches to see that the change reached them.
class AnimationManagerTest : public ::testing::Test {
protected:
    // The order matters: the content file is written into the borrowed assets before GameGlobal is
    // asked for, and a later test needs it to report eight themes. BulletLooks inherits this
    // function, so it runs again for that suite.
    static void SetUpTestSuite()
    {
        testsupport::usePresentationAssets();
        useEightThemeContent();
        GameGlobal::sharedGlobal();
    }
    // Content of eight themes whose first maps are all open, in the default a new player starts
    // from (a save must have the default's shape).
    static void useEightThemeContent()
    {
        // The text is the theme count, then a line per theme with its map count and a flag for
        // each map. Theme 1 gives "20 1" and nineteen zeros, theme 5 gives "10 1" and nine zeros.
        std::string plain = "8\n";
        for (int theme = 1; theme <= 8; ++theme) {
            const int maps = theme <= 4 ? 20 : 10;
            plain += std::to_string(maps);
            for (int map = 0; map < maps; ++map) plain += map == 0 ? " 1" : " 0";
            plain += "\n";
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the caller goes on to GameGlobal.
        std::ofstream(testsupport::scratchFolder() + "/borrowed-assets/data/subject.txt")
            << korvanel::TivUtility::simpleEncrypt255(plain, buildkeys::kSaveFileKey);
    }
    // Frames and animations left in the caches could satisfy a lookup in the next test that should
    // have found nothing. The catalog object and the current theme are not reset here.
    void TearDown() override
    {
        AnimationCache::getInstance()->removeAllAnimations();
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        Director::reset();
    }
    // Initialised as each test object is constructed, which GoogleTest does after SetUpTestSuite,
    // so the assets and game data are ready by then.
    AnimationManager& catalog = *AnimationManager::getInstance();
};

// Gives each frame's origin in its atlas as "x,y" in whole pixels. This shows which frames were
// picked and in what order, where a count alone would not.
std::vector<std::string> frameRects(Animation* animation)
{
    std::vector<std::string> rects;
    for (AnimationFrame* frame : animation->getFrames()) {
        Rect r = frame->getSpriteFrame()->getRect();
        rects.push_back(std::to_string(int(r.origin.x)) + "," + std::to_string(int(r.origin.y)));
    }
    return rects;
}

TEST_F(AnimationManagerTest, TheCatalogMarksMusicAndSoundOnInThePlainStore)
{
    // The body sets nothing: both values must already be there once the fixture holds the catalog.
    // The empty default makes a missing key fail the comparison.
    platform::UserDefault& store = platform::UserDefault::getInstance();
    EXPECT_EQ(store.getStringForKey("Music", ""), "on");
    EXPECT_EQ(store.getStringForKey("SoundEffect", ""), "on");
}

TEST_F(AnimationManagerTest, TurretLooksHaveThreeFramesAndTheElectronicBallFour)
{
    LogCapture quiet;  // atlases of turrets the fixture lacks
    // Each level has three frames, 16 pixels apart in the atlas. Level 2 starts after level 1's
    // three, at x = 3 × 16 = 48.
    Animation* gourd = catalog.createAnimationAboutTurret(TURRET_GOURD, TURRET_LV2);
    Animation* ball = catalog.createAnimationAboutTurret(TURRET_ELECTRONIC_BALL, TURRET_LV3);
    ASSERT_NE(gourd, nullptr);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(gourd->getFrames().size(), 3u);
    EXPECT_EQ(ball->getFrames().size(), 4u);
    EXPECT_FLOAT_EQ(gourd->getDelayPerUnit(), 0.02f);
    EXPECT_TRUE(gourd->getRestoreOriginalFrame());
    // Level 2 of the gourd is the fourth to sixth frame of its atlas.
    EXPECT_EQ(frameRects(gourd), (std::vector<std::string>{"48,0", "64,0", "80,0"}));
}

TEST_F(AnimationManagerTest, MissingTurretFramesAreSkipped)
{
    Animation* clover = catalog.createAnimationAboutTurret(TURRET_CLOVER, TURRET_LV2);
    ASSERT_NE(clover, nullptr);
    // A missing frame shortens the animation from three to two; it does not turn the result into
    // null.
    EXPECT_EQ(clover->getFrames().size(), 2u);
}

// A frame count of 0 still expects an animation object, only an empty one.
struct BulletCase {
    int number;
    TurretType turret;
    std::size_t frames;
    float delay;
};

// GoogleTest finds this by argument type and uses it to describe a failing case; without it the
// struct would be shown as raw bytes.
void PrintTo(const BulletCase& c, std::ostream* out) { *out << "animation " << c.number << " of turret " << c.turret; }

class BulletLooks : public AnimationManagerTest, public ::testing::WithParamInterface<BulletCase> {};

TEST_P(BulletLooks, TakeTheLevelDigitAndDelayOfTheirNumber)
{
    const BulletCase& c = GetParam();
    Animation* bullet = catalog.createAnimationAboutBullet(static_cast<TivAnimationType>(c.number), c.turret);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getFrames().size(), c.frames);
    EXPECT_FLOAT_EQ(bullet->getDelayPerUnit(), c.delay);
}

// 108 and 109 differ only in the level digit, which takes the frames from 2 to 0 and leaves the
// delay alone. 149 shows that an empty animation still carries its own delay.
INSTANTIATE_TEST_SUITE_P(Cases, BulletLooks,
                         ::testing::Values(BulletCase{108, TURRET_GOURD, 2, 0.05f},     // level digit 1
                                           BulletCase{109, TURRET_GOURD, 0, 0.05f},     // level 2: none drawn
                                           BulletCase{123, TURRET_SUNFLOWER, 1, 0.1f},  // the slow sunflower
                                           BulletCase{149, TURRET_MUSHROOM, 0, 0.1f}));

// Null is the answer for a number that a creator does not cover, unlike the empty animation that
// bullet number 109 gives.
TEST_F(AnimationManagerTest, NumbersOutsideTheirRangesGiveNothing)
{
    EXPECT_EQ(catalog.createAnimationAboutBullet(ANIMATION_AUTO_UPGRADE, TURRET_GOURD), nullptr);
    EXPECT_EQ(catalog.createAnimationOther(static_cast<TivAnimationType>(150)), nullptr);
    EXPECT_EQ(catalog.createAnimate(static_cast<TivAnimationType>(200)), nullptr);
    // The catalog does hold number 53 after initAnimationMap, but this creator does not make it.
    EXPECT_EQ(catalog.createAnimationByTivAnimationType(static_cast<TivAnimationType>(53)), nullptr);
}

TEST_F(AnimationManagerTest, InitialisingCachesByNumberAndLeavesPerUseEffectsOut)
{
    LogCapture quiet;
    catalog.initAnimationMap();
    EXPECT_NE(catalog.getAnimation(static_cast<TivAnimationType>(53)), nullptr);
    EXPECT_NE(catalog.getAnimation(EFFECT_GOURD_HIT), nullptr);
    // These two stay absent even after initialising, so a caller must be ready for null here; the
    // splash is built through createAnimationEffect instead.
    EXPECT_EQ(catalog.getAnimation(EFFECT_SUNFLOWER_SPLASH), nullptr);
    EXPECT_EQ(catalog.getAnimation(EFFECT_TOXIC_LASTING), nullptr);
    // Both lookups give the same object, since the shared cache is keyed by the number written in
    // decimal.
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("53"),
              catalog.getAnimation(static_cast<TivAnimationType>(53)));
}

TEST_F(AnimationManagerTest, AnimatesShareTheCachedAnimationAndItsDelay)
{
    LogCapture quiet;
    catalog.initAnimationMap();
    Animate* first = catalog.createAnimate(static_cast<TivAnimationType>(53));
    Animate* second = catalog.createAnimate("53");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Setting the delay through one Animate changes it for the others on the same animation, and
    // for those created later, as the last check shows. Code that needs its own speed must not set
    // it this way.
    first->getAnimation()->setDelayPerUnit(0.5f);
    EXPECT_FLOAT_EQ(second->getAnimation()->getDelayPerUnit(), 0.5f);
    EXPECT_FLOAT_EQ(catalog.createAnimate(static_cast<TivAnimationType>(53))->getAnimation()->getDelayPerUnit(), 0.5f);
}

TEST_F(AnimationManagerTest, PatternsAAndCNameTheSameBubbleFramesAtTheirOwnSpeeds)
{
    Animation* hit = catalog.createAnimationEffect(EFFECT_BUBBLE_HIT);
    Animation* slow = catalog.createAnimationEffect(EFFECT_BUBBLE_SLOW);
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(slow, nullptr);
    // The frames match but the delays differ, so the two effects need separate Animation objects.
    EXPECT_EQ(frameRects(hit), frameRects(slow));
    EXPECT_EQ(hit->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(hit->getDelayPerUnit(), 0.4f);
    EXPECT_FLOAT_EQ(slow->getDelayPerUnit(), 0.05f);
    EXPECT_TRUE(slow->getRestoreOriginalFrame());
    // Built once and shared: a splash over many enemies must not rebuild it for each.
    EXPECT_EQ(hit, catalog.createAnimationEffect(EFFECT_BUBBLE_HIT));
    EXPECT_EQ(slow, catalog.createAnimationEffect(EFFECT_BUBBLE_SLOW));
    // The shared copy is not the one the catalog answers for under the effect's number.
    EXPECT_EQ(catalog.getAnimation(EFFECT_BUBBLE_SLOW), nullptr);
}

TEST_F(AnimationManagerTest, AMissingRequiredEffectFrameIsReported)
{
    LogCapture log;
    Animation* splash = catalog.createAnimationEffect(EFFECT_SUNFLOWER_SPLASH);  // has 11, lacks 12
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getFrames().size(), 1u);
    // Exactly one line: the frame that exists is silent, and the missing one is reported once
    // while the animation is still returned.
    EXPECT_EQ(log.lineCount(), 1);
    EXPECT_NE(log.text().find("sunflowerEffect12.png"), std::string::npos);
}

TEST_F(AnimationManagerTest, AThemeChangeSwapsTheEnemyAtlasAndWalkCycles)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    ASSERT_GE(global.getTotalSubject(), 2) << "the built data defaults are needed";
    global.setCurrentTheme(1);
    ASSERT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("theme1/11.png"), nullptr);
    Animation* walk = catalog.getAnimation(static_cast<TivAnimationType>(1));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(walk->getDelayPerUnit(), 0.09f);

    global.setCurrentTheme(2);
    // The old theme's frames must be gone, not merely joined by the new ones.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("theme1/11.png"), nullptr);
    // The digits are the kind followed by the frame: "131" is kind 13, frame 1.
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("theme2/131.png"), nullptr);
    // Theme 2's thirteen kinds follow on from theme 1's, so kind k is type 13 + k, from 14 up to
    // 26.
    for (int type = 14; type <= 26; ++type)
        EXPECT_NE(AnimationCache::getInstance()->getAnimation(std::to_string(type)), nullptr) << type;
    // Kind 1 of theme 2 is enemy type 14; its frames are "theme2/11.png" and "theme2/12.png".
    Animation* theme2Walk = catalog.getAnimation(static_cast<TivAnimationType>(14));
    EXPECT_EQ(frameRects(theme2Walk), (std::vector<std::string>{"0,0", "16,0"}));
    // The theme outlives the test, so it is set back to 1 for whatever runs next.
    global.setCurrentTheme(1);
}

TEST_F(AnimationManagerTest, ThemesFiveToEightWalkOnTheirOwnFramesAndKeepTheFirstFramesOfTheirGroup)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    ASSERT_EQ(global.getTotalSubject(), 8);
    global.setCurrentTheme(5);
    ASSERT_EQ(global.getCurrentTheme(), 5);
    // Theme 5 reuses the type numbers of theme 1, so its kind 1 is type 1 again.
    Animation* walk = catalog.getAnimation(static_cast<TivAnimationType>(1));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(frameRects(walk), (std::vector<std::string>{"0,0", "16,0"}));  // "theme5/11.png", "theme5/12.png"
    SpriteFrame* first = SpriteFrameCache::getInstance()->getSpriteFrameByName("theme1/11.png");
    ASSERT_NE(first, nullptr);  // the enemy's first frame goes by the theme number less four
    // The name says theme 1 but the picture must come from theme 5, so only the texture's path can
    // tell them apart.
    EXPECT_NE(first->getTexture()->getPath().find("subject5"), std::string::npos);

    // Both themes register "theme1/11.png", so going back must replace the frame under that name;
    // finding it is not enough, and the path is checked again.
    global.setCurrentTheme(1);
    first = SpriteFrameCache::getInstance()->getSpriteFrameByName("theme1/11.png");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getTexture()->getPath().find("subject1"), std::string::npos);
}

}  // namespace
