// The map's bullets by tiles: a unit asking for the bullets near it gets every bullet whose hit box
// meets its own, each once, in the order the map added them, however the bullets moved, turned or
// left; a plane's beam is listed along its turned strip.
#include "battle/BulletGrid.h"
#include "battle/bullets/BulletPlane.h"
#include "battle/support/TestBullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using platform::Rect;
using platform::Vec2;
using testsupport::TestBullet;

TEST(BulletGridTest, CollectsEveryBulletNearTheBoxOnceInTheOrderTheMapAddedThem)
{
    BulletGrid grid;
    std::mt19937 draw(7);
    std::uniform_real_distribution<float> x(-120, 1020), y(-120, 640), side(1, 300);
    std::vector<platform::RefPtr<TestBullet>> bullets;  // in the order they were added
    for (int i = 0; i < 300; ++i) {
        bullets.emplace_back(TestBullet::create());
        bullets.back()->setPosition(x(draw), y(draw));
        grid.add(bullets.back().get());
    }
    // Some fly on, some leave the map's list.
    for (std::size_t i = 0; i < bullets.size(); i += 3) bullets[i]->setPosition(x(draw), y(draw));
    std::vector<TestBullet*> listed;
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        if (i % 7 == 0)
            grid.remove(bullets[i].get());
        else
            listed.push_back(bullets[i].get());
    }
    ASSERT_EQ(grid.size(), listed.size());

    std::vector<BulletBase*> found;
    for (int query = 0; query < 200; ++query) {
        const Rect box(x(draw), y(draw), side(draw), side(draw));
        grid.collect(box, found);
        std::vector<BulletBase*> expected;
        for (TestBullet* bullet : listed)
            if (bullet->getRect().intersectsRect(box)) expected.push_back(bullet);
        // Also those only near the box may come; every one that meets it must, in the list's order.
        std::vector<BulletBase*> meeting;
        for (BulletBase* bullet : found)
            if (bullet->getRect().intersectsRect(box)) meeting.push_back(bullet);
        EXPECT_EQ(meeting, expected) << "query " << query;
        std::vector<BulletBase*> inListOrder;
        for (TestBullet* bullet : listed)
            if (std::find(found.begin(), found.end(), bullet) != found.end()) inListOrder.push_back(bullet);
        EXPECT_EQ(found, inListOrder) << "each once, in order, none that left: query " << query;
    }
}

TEST(BulletGridTest, APlaneBeamIsListedAlongItsTurnedStrip)
{
    BulletGrid grid;
    platform::RefPtr<BulletPlane> beam(BulletPlane::create());
    beam->initLV(TURRET_LV2);
    beam->setPosition(100, 100);
    grid.add(beam.get());
    std::vector<BulletBase*> found;
    struct Case {
        float rotation;  // clockwise degrees, 0 up
        Vec2 probe;
        bool listed;
    };
    const Case cases[] = {
        {0, {100, 800}, true},   {0, {700, 100}, false}, {90, {700, 100}, true},
        {90, {100, 600}, false}, {45, {500, 500}, true}, {-90, {700, 100}, false},
    };
    for (const Case& c : cases) {
        beam->initRotationAndSpeed(c.rotation, 0, 0);
        grid.collect(Rect(c.probe.x - 5, c.probe.y - 5, 10, 10), found);
        EXPECT_EQ(found.size(), c.listed ? 1u : 0u) << c.rotation << " at " << c.probe.x << "," << c.probe.y;
    }
}

}  // namespace
