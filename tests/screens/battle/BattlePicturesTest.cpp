// Every picture the battle screen, its dialogs and the two shops ask for is in the built asset
// root: building each of them, in each of its looks, warns about nothing.
#include "screens/battle/LayerGamePlay.h"

#include "screens/support/BattleFixture.h"

#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/base/Log.h"
#include "screens/battle/LayerGameFailed.h"
#include "screens/battle/LayerGamePaused.h"
#include "screens/battle/LayerGameWin.h"
#include "screens/shop/LayerShopSellBonus.h"
#include "screens/shop/ShopOverlay.h"

namespace {

using testsupport::BattleFixture;

class BattlePicturesTest : public BattleFixture {};

TEST_F(BattlePicturesTest, EveryScreenAndDialogFindsAllItsPictures)
{
    platform::LogCapture log;
    setAllProps(0);  // the buy buttons show
    startBattle();
    screen->propFreezeEnemy(nullptr);  // none left: the shop opens
    ASSERT_NE(screen->getShop(), nullptr);
    LayerShopSellBonus* sell = screen->getShop()->getSellShop();
    for (int page = 1; page <= 4; ++page) {
        for (int slot = 1; slot <= 5; ++slot) {
            platform::Node* sender = platform::Node::create();
            sender->setTag(100 + slot);
            sell->btnbtnFun(sender);
        }
        sell->leftBtn(nullptr);
    }
    screen->getShop()->closeShopLayerItem();
    step(30);
    setAllProps(3);
    screen->propFreezeEnemy(nullptr);  // the frost frame and a cool-down bar
    tap({755, 486});
    step(40);
    for (bool crop : {true, false})
        for (bool cleared : {true, false}) LayerGameWin::create(screen, 1, 10, 5, BattleResult::won(0, crop, cleared, cleared));
    LayerGameFailed::create(screen, 1, 10, 5);
    EXPECT_EQ(log.lineCount(), 0) << log.text();
}

TEST_F(BattlePicturesTest, ThePauseDialogsSwitchesTurnSoundAndMusicOffAndOnAgain)
{
    startBattle();
    tap({755, 486});
    step(40);
    korvanel::TivAudioManager* audio = korvanel::TivAudioManager::sharedTivAudioManager();
    const bool sound = audio->isSoundMuted(), music = audio->isBGSoundMuted();
    tap({298, 345});
    tap({598, 345});
    EXPECT_NE(audio->isSoundMuted(), sound);
    EXPECT_NE(audio->isBGSoundMuted(), music);
    EXPECT_EQ(traced("sound-switch").size(), 1u);
    EXPECT_EQ(traced("music-switch").size(), 1u);
    screen->getPauseDialog()->onSound(nullptr);
    screen->getPauseDialog()->onMusic(nullptr);
    EXPECT_EQ(audio->isSoundMuted(), sound);
    EXPECT_EQ(audio->isBGSoundMuted(), music);
}

}  // namespace
