// Every button of every menu screen lies inside the visible part of the design area, on screens
// that crop its sides (3:2), its top and bottom (19.5:9) or show it whole (4:3).
#include "screens/support/MenuFixture.h"

#include "platform/scene/Director.h"
#include "platform/ui/MenuItem.h"
#include "screens/menus/LayerHelp.h"
#include "screens/menus/LayerMapSelect.h"
#include "screens/menus/LayerThemeSelect.h"
#include "screens/menus/LayerWelcome.h"

#include <functional>

namespace {

using testsupport::MenuFixture;

// Lays out the menu screens at several screen sizes and checks that their visible buttons stay
// within the part of the design area that can be seen. The collector walks a node tree depth first
// and appends the menu items it meets, going on below an item too, so buttons nested in menus or
// panels are found. For each size the director is set up first and the visible area read from it;
// then the screens are created, shown and searched.
void collectItems(platform::Node* node, std::vector<platform::MenuItem*>& items)
{
    if (auto* item = dynamic_cast<platform::MenuItem*>(node)) items.push_back(item);
    for (platform::Node* child : node->getChildren()) collectItems(child, items);
}

using ButtonsOnScreenTest = MenuFixture;

TEST_F(ButtonsOnScreenTest, EveryButtonIsInsideTheVisibleArea)
{
    struct Screen {
        const char* name;
        // Wraps the differing create() calls, one of which takes an argument, behind one signature
        // that returns a plain node.
        std::function<platform::Node*()> create;
    };
    const Screen screens[] = {
        {"main menu", [] { return LayerWelcome::create(); }},
        {"theme select", [] { return LayerThemeSelect::create(); }},
        {"map select", [] { return LayerMapSelect::create(); }},
        {"help", [] { return LayerHelp::create(1); }},
    };
    const platform::Size sizes[] = {{960, 640}, {2340, 1080}, {1024, 768}, {1280, 720}};
    platform::Director* director = platform::Director::getInstance();
    for (platform::Size size : sizes) {
        // Ratios from 1.5 up fill the screen and crop the design area; narrower ones show it
        // whole. 960x640 is exactly 1.5 and so crops: the scale is 640 / 512 = 1.25, which leaves
        // 960 / 1.25 = 768 of the 896 width, 64 lost on each side. 1024x768 is about 1.33 and is
        // shown whole.
        director->setDesignResolution({896, 512}, size.width / size.height >= 1.5f ? platform::FitPolicy::NO_BORDER
                                                                                   : platform::FitPolicy::SHOW_ALL);
        director->setScreenSize(size);
        // Read after both the policy and the screen size are set, as the visible area depends on
        // the two together.
        const platform::Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " on " + std::to_string(int(size.width)) + "x" +
                         std::to_string(int(size.height)));
            // Created anew for each size, so that a screen placing its buttons by the visible area
            // sees the current one.
            platform::Node* layer = screen.create();
            show(layer);
            std::vector<platform::MenuItem*> items;
            collectItems(layer, items);
            // Without this a screen whose items were not found would pass with nothing checked.
            ASSERT_FALSE(items.empty());
            for (platform::MenuItem* item : items) {
                // Hidden items cannot be pressed and may lie anywhere.
                if (!item->isVisible()) continue;
                const platform::Rect box = item->worldRect();
                // Both boxes are in the same world coordinates, and a button touching the edge
                // still passes. The button's centre is printed to tell which one is out.
                EXPECT_GE(box.getMinX(), visible.getMinX()) << box.getMidX() << "," << box.getMidY();
                EXPECT_LE(box.getMaxX(), visible.getMaxX()) << box.getMidX() << "," << box.getMidY();
                EXPECT_GE(box.getMinY(), visible.getMinY()) << box.getMidX() << "," << box.getMidY();
                EXPECT_LE(box.getMaxY(), visible.getMaxY()) << box.getMidX() << "," << box.getMidY();
            }
        }
    }
}

}  // namespace
