// What every menu screen builds its buttons, sounds and scene changes from, so that each screen
// holds only its own layout and rules.
#pragma once

#include <span>

#include "platform/base/Geometry.h"
#include "platform/ui/MenuItem.h"

#include <string>

namespace platform {
class Menu;
class MenuItemSprite;
class Node;
class Scene;
class Sprite;
}  // namespace platform

namespace menus {

// The select sound every button plays before it acts, and the slide of a page turn; both obey
// the stored sound switch.
void playSelectSound();
void playSlideSound();

// The sound and music switches of the main menu and the pause dialog: each click turns its switch
// over, stores it and traces it (music coming back on starts the menu tune again).
void toggleSoundSwitch();
void toggleMusicSwitch();

// A sprite of the named atlas frame; when the frame is missing (it was warned about), an empty
// sprite, so that a screen still builds.
platform::Sprite* frameSprite(const std::string& frame);
// A sprite of the picture file, or an empty sprite likewise.
platform::Sprite* fileSprite(const std::string& file);

// The player's gold shown beside its number in the shops: the stack of gold coins, never the
// battle's copper coin. `centre` is where the icon's middle stands.
platform::Sprite* goldIcon(platform::Vec2 centre);

// A button of atlas frames; with no pressed frame the pressed look is the normal one tinted
// (200, 200, 200).
platform::MenuItemSprite* frameButton(const std::string& normal, const std::string& pressed,
                                      platform::MenuItem::Callback callback);
// The same of picture files.
platform::MenuItemSprite* fileButton(const std::string& normal, const std::string& pressed,
                                     platform::MenuItem::Callback callback);
// A button that cannot act now looks dimmed; it keeps taking taps, so that it can say why.
void setDimmed(platform::MenuItemSprite* item, bool dimmed);
// A menu of its own holding `item`, the menu at the origin and the item at `position`.
platform::Menu* menuWith(platform::MenuItem* item, platform::Vec2 position);

// A new scene holding `layer` (an empty scene when the layer could not be made).
platform::Scene* sceneHolding(platform::Node* layer);
// Replaces the running scene through a fade of `seconds` (the menus' rule is 1 s).
void replaceSceneWithFade(platform::Scene* scene, float seconds = 1.0f);

// The atlases the loading screen loads, in its order; a screen started directly loads them too.
// Loading an atlas twice does nothing.
std::span<const char* const> sharedAtlases();
void loadSharedAtlases();

}  // namespace menus
