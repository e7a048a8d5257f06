// The scenes the menus lead to, one function each, so that a screen names where it goes without
// knowing how the next screen is built.
#pragma once

struct BattleOpening;
namespace platform {
class Scene;
}

namespace menus {

platform::Scene* createLoadingScene();
platform::Scene* createWelcomeScene();
// The main menu with its shop open, on the prop shop or on the sell shop.
platform::Scene* createWelcomeSceneWithShop(bool sellShop);
platform::Scene* createThemeSelectScene();
platform::Scene* createMapSelectScene();
// Mode 1: the help as a scene of its own, whose home button leads to the main menu.
platform::Scene* createHelpScene(int mode);
// The scene of a battle on theme `theme`, map `level`; a battle played again from its journal
// passes how its attempt opened.
platform::Scene* createBattleScene(int theme, int level, const BattleOpening* replayed = nullptr);

}  // namespace menus
