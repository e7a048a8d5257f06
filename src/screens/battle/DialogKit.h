// What the battle dialogs share: the dark button without action that takes every touch outside
// their own buttons, the buttons of one picture pressed by a tint, and the board they stand on.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/ui/MenuItem.h"

#include <cstdint>
#include <string>
#include <vector>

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
// One button of a board: its picture and where it stands in the dialog.
struct BoardButton {
    std::string file;
    platform::Vec2 at;
    platform::MenuItem::Callback callback;
};
// How far up a result dialog's parts, placed for the design area, move so that its board stands
// on the middle of the visible area: 0 on a screen that shows the design area's full height,
// below 0 on a screen that crops its top and bottom.
float boardLift();
// Lays a result dialog out on `dialog`, in its own space, whose bottom the battle screen brings
// to the visible bottom: the touch blocker of `blockerOpacity` over the visible area (z 0 of the
// dialog), and on the holder it returns (z 1 of the dialog) the board picture at (448, boardY)
// (z 1) and each button as a picture button over the blocker (z 10), all lifted by boardLift().
// The dialog adds its own parts to the holder, then fits it with fitResultBoard().
platform::Node* layOutBoard(platform::Node* dialog, std::uint8_t blockerOpacity, const std::string& board,
                            float boardY, const std::vector<BoardButton>& buttons);
// Shrinks a result dialog's holder, once every part stands on it, to stand whole in the visible
// area when the dialog rests at the visible bottom.
void fitResultBoard(platform::Node* holder);
// Leaves the battle for map select through a 1 s fade.
void goToMapSelect();
// Stops or restarts the actions of `node` and everything under it (null: nothing), for what
// stands still behind a pause dialog.
void pauseTree(platform::Node* node, bool paused);

}  // namespace dialogs
