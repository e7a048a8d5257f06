// Shrinking a board into the visible area: a board that fits is left exactly as laid out; one
// that does not is scaled just enough to stand inside with the margin, moved only as far as it
// must; and what is measured is what draws.
#include "screens/menus/FitOnScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/LayerColor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Node;
using platform::Rect;

std::string where(const Rect& box)
{
    return "(" + std::to_string(box.getMinX()) + "," + std::to_string(box.getMinY()) + ")-(" +
           std::to_string(box.getMaxX()) + "," + std::to_string(box.getMaxY()) + ")";
}

TEST(FitOnScreenTest, ABoardShrinksOnlyAsMuchAndMovesOnlyAsFarAsItMust)
{
    constexpr float m = menus::kScreenMargin;
    struct Case {
        const char* what;
        Rect box, area;
        float scale;
        Rect placed;  // where the box ends
    };
    const Case cases[] = {
        {"inside, even touching an edge", {148, 0, 600, 420}, {0, 0, 896, 512}, 1, {148, 0, 600, 420}},
        {"too tall, on the area's middle",
         {148, 46, 600, 420},
         {0, 54, 896, 403},
         (403 - 2 * m) / 420,
         {448 - 300 * (391.0f / 420), 54 + m, 600 * (391.0f / 420), 391}},
        {"too tall and high: brought down under the top",
         {100, 200, 200, 400},
         {0, 0, 896, 300},
         (300 - 2 * m) / 400,
         {200 - 100 * (288.0f / 400), m, 200 * (288.0f / 400), 288}},
        {"too wide for a narrow screen",
         {0, 100, 896, 200},
         {64, 0, 768, 512},
         (768 - 2 * m) / 896,
         {64 + m, 200 - 100 * (756.0f / 896), 756, 200 * (756.0f / 896)}},
        {"fits in size but pokes out below: moved up, not shrunk",
         {100, -10, 200, 100},
         {0, 0, 896, 512},
         1,
         {100, m, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* holder = Node::create();
        holder->setScale(0.5f);  // a second fit starts from the layout, not from the last one
        menus::fitInto(holder, c.box, c.area);
        EXPECT_FLOAT_EQ(holder->getScale(), c.scale);
        const Rect placed = holder->getNodeToParentTransform().applyToRect(c.box);
        EXPECT_NEAR(placed.getMinX(), c.placed.getMinX(), 0.01f) << where(placed);
        EXPECT_NEAR(placed.getMinY(), c.placed.getMinY(), 0.01f) << where(placed);
        EXPECT_NEAR(placed.size.width, c.placed.size.width, 0.01f) << where(placed);
        EXPECT_NEAR(placed.size.height, c.placed.size.height, 0.01f) << where(placed);
    }
}

TEST(FitOnScreenTest, TheDrawnBoundsHoldWhatDrawsAndSkipWhatIsHidden)
{
    Node* holder = Node::create();
    holder->setPosition(500, 500);  // the holder's own place is left out
    platform::LayerColor* board = platform::LayerColor::create({0, 0, 0, 255}, 200, 100);
    board->setPosition(100, 50);
    holder->addChild(board);
    // A plain node draws nothing itself; what it holds does, through its scale.
    Node* group = Node::create();
    group->setPosition(400, 0);
    group->setScale(2);
    holder->addChild(group);
    platform::LayerColor* badge = platform::LayerColor::create({0, 0, 0, 255}, 10, 10);
    group->addChild(badge);
    platform::LayerColor* hidden = platform::LayerColor::create({0, 0, 0, 255}, 50, 50);
    hidden->setPosition(-300, -300);
    hidden->setVisible(false);
    holder->addChild(hidden);

    const Rect bounds = menus::drawnBounds(holder);
    EXPECT_EQ(bounds, Rect(100, 0, 320, 150)) << where(bounds);
    EXPECT_EQ(menus::drawnBounds(Node::create()).size.width, 0) << "nothing drawn, nothing measured";
}

}  // namespace
