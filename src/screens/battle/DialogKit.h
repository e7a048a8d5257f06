// What the three battle dialogs share: the dark button without action that takes every touch
// outside their own buttons, and the buttons of one picture pressed by a tint.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/ui/MenuItem.h"

#include <cstdint>
#include <string>

namespace platform {
class Menu;
class MenuItemSprite;
class Node;
}  // namespace platform

namespace dialogs {

// Touch priorities over the screens' own menus: a blocker hears a touch before any menu below it,
// and the buttons over a blocker before the blocker.
inline constexpr int kBlockerPriority = -129;
inline constexpr int kOverBlockerPriority = -130;
// `menu` takes its touches before a blocker's.
platform::Menu* overBlocker(platform::Menu* menu);

// A menu holding one "topmenu/bgbg.png" item of `opacity` and `scale` at `centre`, with no action.
platform::Menu* touchBlocker(platform::Vec2 centre, std::uint8_t opacity, float scale);
// A button of the picture file, pressed as the same picture tinted (200, 200, 200).
platform::MenuItemSprite* pictureButton(const std::string& file, platform::MenuItem::Callback callback);
// Leaves the battle for map select through a 1 s fade.
void goToMapSelect();

}  // namespace dialogs
