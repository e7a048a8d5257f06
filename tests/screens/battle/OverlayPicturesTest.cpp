// The selector and the upgrade panel drawn open over a battle of a shipped level: they cover the
// map where they open, and their pictures can be looked at. Set VANTROBEL_SHOT_DIR to a folder to
// keep the pictures there.
#include "screens/battle/BattleOverlayScreen.h"

#include "battle/turrets/TurretBase.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using platform::Vec2;

class OverlayPicturesTest : public testsupport::BattleOverlayFixture {
protected:
    // The running scene drawn at the design size, kept as `name` where asked.
    std::shared_ptr<platform::PixelImage> picture(const std::string& name)
    {
        platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
        if (const char* folder = std::getenv("VANTROBEL_SHOT_DIR")) {
            EXPECT_TRUE(platform::writeScreenshot(scene, 896, 512, std::string(folder) + "/" + name));
        }
        return platform::renderOffscreen(scene, 896, 512);
    }
    // How many of the pixels of the rectangle differ between the two pictures.
    static int changedPixels(const platform::PixelImage& a, const platform::PixelImage& b, platform::Rect area)
    {
        int changed = 0;
        for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y)
            for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
                const platform::Color4B p = a.pixel(x, 511 - y), q = b.pixel(x, 511 - y);  // rows from the top
                if (p.r != q.r || p.g != q.g || p.b != q.b) ++changed;
            }
        return changed;
    }
};

TEST_F(OverlayPicturesTest, TheSelectorAndThePanelShowWhereTheyOpen)
{
    startLevel({TURRET_GOURD, TURRET_ARROW, TURRET_CLOVER, TURRET_BUBBLE, TURRET_ROCKET});
    TivTMXTiledMap::_currentCoinNum = 130;  // the gourd and the arrow are affordable, the rest grey
    TurretBase* gourd = map->attemptPutTurret(freeTile(6, 3), TURRET_GOURD);
    ASSERT_NE(gourd, nullptr);
    step(60);
    const auto before = picture("battle-before.png");

    const Vec2 tile = freeTile(3, 2);
    map->handleTouch(tile);
    step(12);
    const auto selector = picture("battle-selector.png");
    const platform::Rect selectorArea(screen.selector->getPosition(), screen.selector->getContentSize());
    EXPECT_GT(changedPixels(*before, *selector, selectorArea), 240 * 140 / 3);
    map->handleTouch(Vec2(800, 60));  // closes it
    step(12);

    map->handleTouch(gourd->getPosition());
    step(12);
    const auto panel = picture("battle-panel.png");
    const Vec2 upgrade = gourd->getPosition() + Vec2(0, 70);
    EXPECT_GT(changedPixels(*before, *panel, platform::Rect(upgrade - Vec2(25, 25), platform::Size(50, 50))),
              50 * 50 / 2);
}

}  // namespace
