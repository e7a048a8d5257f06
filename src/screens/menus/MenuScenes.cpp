// Where each menu scene comes from.
#include "screens/menus/MenuScenes.h"

#include "screens/battle/LayerGamePlay.h"
#include "screens/menus/LayerHelp.h"
#include "screens/menus/LayerLoading.h"
#include "screens/menus/LayerMapSelect.h"
#include "screens/menus/LayerThemeSelect.h"
#include "screens/menus/LayerWelcome.h"
#include "screens/menus/MenuKit.h"

namespace menus {

// Turns a menu destination into a scene and hands it back without running it, so the caller
// decides how to switch to it. Some screens supply their own scene; the rest are created as layers
// and wrapped by sceneHolding, which also accepts a null layer.
platform::Scene* createLoadingScene() { return LayerLoading::scene(); }

platform::Scene* createWelcomeScene() { return LayerWelcome::scene(); }

platform::Scene* createWelcomeSceneWithShop(bool sellShop)
{
    // The shop is opened on the layer itself, so the layer is made here rather than by
    // LayerWelcome::scene(). It opens before the menu has a scene, so createShopLayerItem must not
    // depend on onEnter having run.
    LayerWelcome* menu = LayerWelcome::create();
    if (menu) menu->createShopLayerItem(sellShop);
    return sceneHolding(menu);
}

platform::Scene* createThemeSelectScene() { return sceneHolding(LayerThemeSelect::create()); }

platform::Scene* createMapSelectScene() { return sceneHolding(LayerMapSelect::create()); }

platform::Scene* createHelpScene(int mode) { return sceneHolding(LayerHelp::create(mode)); }

platform::Scene* createBattleScene(int theme, int level, const BattleOpening* replayed)
{
    return LayerGamePlay::scene(theme, level, replayed);
}

}  // namespace menus
