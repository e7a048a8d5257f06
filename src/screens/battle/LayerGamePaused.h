// The pause dialog of a battle: resume, restart and back to map select, with the sound and music
// switches beside them and the gear that opens the settings.
#pragma once

#include "platform/scene/Layer.h"

namespace platform {
class MenuItemSprite;
class Node;
class Scene;
}  // namespace platform

class BattleDialogHost;

class LayerGamePaused : public platform::Layer {
public:
    static LayerGamePaused* create(BattleDialogHost* screen, int kind);
    using platform::Layer::init;
    bool init(BattleDialogHost* screen, int kind);

    void onResume(platform::Node* sender);
    void onReStart(platform::Node* sender);
    void onSelectMenu(platform::Node* sender);
    void onSound(platform::Node* sender);
    void onMusic(platform::Node* sender);
    // The gear: the settings panel over the dialog.
    void onSettings(platform::Node* sender);

private:
    void showSwitches();

    BattleDialogHost* screen = nullptr;  // the parent
    platform::MenuItemSprite* soundItem = nullptr;
    platform::MenuItemSprite* musicItem = nullptr;
};
