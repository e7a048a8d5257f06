// The pictures of the battle screen, its dialogs, the menus and the shops, at sizes a finger can use.
#include "assetgen/support/AssetManifest.h"
#include "assetgen/support/DecodedPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace assetgen_test;

namespace {

// Checks the screens' loose pictures and atlas frames by name and smallest size, and the upgrade
// panel's labels by price. The first two tests each fill a list, part by hand and part by loops
// over numbered names, and only then check every entry in one pass, so a new picture needs just a
// new entry. The third derives its names from the shipped price table instead. All of them ask the
// AssetRoot fixture what the built root holds.
TEST_F(AssetRoot, ScreenPicturesAreThereAtUsableSizes)
{
    // Only the minimum belongs to a picture; the upper limit is the same for all and stands in the
    // checking loop.
    struct Picture {
        std::string name;
        int minWidth, minHeight;
    };
    std::vector<Picture> pictures = {
        // top bar, prop bar and tutorial
        {"topmenu/topMenuBg.png", 896, 60},
        {"topmenu/bottomMenuBg.png", 896, 50},
        {"topmenu/pause.png", 120, 30},
        {"topmenu/waves.png", 160, 30},
        {"topmenu/speedx1btn.png", 44, 44},
        {"topmenu/speedx2btn.png", 44, 44},
        {"topmenu/bgbg.png", 448, 256},
        {"topmenu/redBottom.png", 24, 18},
        {"topmenu/fingerSprite.png", 40, 50},
        {"topmenu/shadowsSprite.png", 60, 60},
        {"propfreeze/propTornadobtn1.png", 60, 50},
        {"propfreeze/bombbtn1.png", 60, 50},
        {"propfreeze/tornado.png", 50, 50},
        {"propfreeze/bomb.png", 50, 50},
        {"propfreeze/cutdown.png", 40, 6},
        {"propfreeze/giftbox.png", 40, 40},
        {"propfreeze/menuleftbtn.png", 30, 44},
        {"propfreeze/menurightbtn.png", 30, 44},
        {"propfreeze/bonusleftbtn.png", 30, 40},
        {"propfreeze/bonusrightbtn.png", 30, 40},
        {"shop/shopbtn.png", 30, 30},
        {"shop/gameplayshopbtn1.png", 60, 44},
        {"shop/gameplayshopbtn2.png", 60, 44},
        // dialogs: boards must hold the buttons placed on them and fit the 896 × 512 screen
        {"pause/pausebgbg.png", 240, 260},
        {"pause/resumebtn.png", 160, 44},
        {"pause/restartbtn.png", 160, 44},
        {"pause/menubtn.png", 160, 44},
        {"gamepass/gamefailedbg.png", 480, 240},
        {"gamepass/gamenextbtn.png", 90, 44},
        {"gamepass/gamereplaybtn.png", 90, 44},
        {"gamepass/gamemenubtn.png", 90, 44},
        {"gamepass/gamemorebtn.png", 90, 44},
        {"gamepass/getbg.png", 40, 40},
        {"gamepass/nogetbg.png", 40, 40},
        {"gamepass/harvet01.png", 120, 40},
        {"gamepass/harvet02.png", 120, 40},
        // settings and about: the boards hold three rows and two buttons; a finger takes the rest
        {"settings/settingsbg.png", 560, 380},
        {"settings/aboutbg.png", 560, 380},
        {"settings/gearbtn.png", 56, 56},
        {"settings/slidertrack.png", 270, 16},
        {"settings/sliderfill.png", 270, 12},
        {"settings/sliderknob.png", 44, 44},
        {"settings/tickon.png", 48, 48},
        {"settings/tickoff.png", 48, 48},
        {"settings/resetbtn.png", 200, 56},
        {"settings/closebtn.png", 120, 56},
        {"settings/gameaboutbtn.png", 90, 44},
        {"settings/aboutbtn.png", 200, 80},
        // help and loading; the help titles are cut as 390 × 89
        {"help/titlepanel1.png", 390, 89},
        {"help/titlepanel2.png", 390, 89},
        {"help/titlepanel3.png", 390, 89},
        {"help/titlebtnbg.png", 80, 40},
        {"help/helpbackbtn1.png", 60, 44},
        {"help/helpbackbtn2.png", 60, 44},
        {"help/homeBtn.png", 44, 44},
        {"help/homeBtnPressed.png", 44, 44},
        {"logo.png", 200, 100},
        // prop shop and sell shop
        {"shop/shopBg0.png", 600, 60},
        {"shop/shopBg1.png", 600, 360},
        {"shop/lightSprite.png", 96, 96},
        {"shop/shopCloseBtn1.png", 44, 44},
        {"shop/shopCloseBtn2.png", 44, 44},
        {"shop/sellbonusbtn1.png", 120, 44},
        {"shop/sellbonusbtn2.png", 120, 44},
        {"shop/redYSprite.png", 24, 24},
        {"shop/sellbg1.png", 600, 60},
        {"shop/bonusLeftBtn1.png", 40, 60},
        {"shop/bonusRightBtn1.png", 40, 60},
        {"shop/bonusRightBtn2.png", 40, 60},
        {"shop/btnbtn.png", 80, 80},
    };
    // Number 4 is left out on purpose of this list, so no picture of that number is required; 7 to
    // 11 follow with a smaller minimum width.
    for (int i : {1, 2, 3, 5, 6}) pictures.push_back({format("topmenu/howtoplay%d.png", i), 200, 60});
    for (int i = 7; i <= 11; ++i) pictures.push_back({format("topmenu/howtoplay%d.png", i), 120, 60});
    // The veils cover the whole screen.
    for (int i = 1; i <= 5; ++i) pictures.push_back({format("topmenu/shadowsbg%d.png", i), 896, 512});
    // The entries are patterns, not names: the number is filled in below.
    for (const char* button : {"pausebtn%d", "menubtn%d", "gameplayhelpbtn%d"}) {
        // The pause button has four pictures, the other two buttons have two each.
        for (int i = 1; i <= (std::string(button) == "pausebtn%d" ? 4 : 2); ++i) {
            // Folder and extension are joined on before formatting, so "pausebtn%d" with 3 gives
            // "topmenu/pausebtn3.png".
            pictures.push_back({format((std::string("topmenu/") + button + ".png").c_str(), i), 44, 44});
        }
    }
    // Two pictures per prop, such as "propfreeze/bloodbtn2.png". The tornado and bomb buttons are
    // named differently and stand in the list above.
    for (const char* prop : {"attackspeed", "blood", "freeze"}) {
        for (int i = 1; i <= 2; ++i) pictures.push_back({format("propfreeze/%sbtn%d.png", prop, i), 60, 50});
    }
    for (const char* sprite : {"attackspeedsprite", "addbloodsprite", "freezesprite", "tornadosprite", "bombsprite"}) {
        pictures.push_back({format("propfreeze/%s.png", sprite), 40, 40});
    }
    for (int i = 1; i <= 4; ++i) pictures.push_back({format("propfreeze/freezebg%d.png", i), 100, 60});
    for (int i = 1; i <= 4; ++i) {
        pictures.push_back({format("help/helpintroduce%d.png", i), 400, 200});
        pictures.push_back({format("help/enemyintroduce%d.png", i), 400, 200});
    }
    // The 1 in the shop name is fixed text; only the prop's name is filled in.
    for (const char* prop : {"Blood", "AttackSpeed", "Freeze", "Tornado", "Bomb"}) {
        pictures.push_back({format("shop/shop%s1.png", prop), 70, 70});
        pictures.push_back({format("shop/desc%s.png", prop), 300, 50});
    }
    // Two digits run together, item first and state second: item 3 in state 2 is "buyPropbtn32".
    for (int i = 1; i <= 5; ++i) {
        for (int state = 1; state <= 2; ++state)
            pictures.push_back({format("shop/buyPropbtn%d%d.png", i, state), 100, 44});
    }
    // The sell shop's slots stand 102 apart from x 244 to 653: a page picture spans them all.
    for (int page = 1; page <= 4; ++page) {
        // Five slots put 4 × 102 = 408 between the first and the last, so 470 leaves 62 for the
        // width of the end slots.
        pictures.push_back({format("shop/bonuspage%d.png", page), 470, 100});
        for (int slot = 1; slot <= 5; ++slot) pictures.push_back({format("shop/bonusbg%d%d.png", page, slot), 300, 50});
    }
    // Here the price number stands before "Btn" and the state after it, as in "sell2Btn1".
    for (int price = 1; price <= 3; ++price) {
        for (int state = 1; state <= 2; ++state)
            pictures.push_back({format("shop/sell%dBtn%d.png", price, state), 100, 44});
    }
    // Map previews: twenty maps in themes 1 to 4, ten in the later ones; the medals sit at
    // (95, 78) and (280, 78) of the card.
    for (int theme = 1; theme <= 8; ++theme) {
        // That makes 4 × 20 + 4 × 10 = 120 previews, and the limits must match the map counts of
        // the themes.
        for (int map = 1; map <= (theme <= 4 ? 20 : 10); ++map) {
            pictures.push_back({format("subject/subject%d/selectmap/selectmap%d.png", theme, map), 320, 120});
        }
    }
    // The single pass over everything gathered above; entries pushed after it would go unchecked.
    for (const Picture& p : pictures) {
        // A missing picture ends the test at once, since it has no size to measure. Wrong sizes
        // are only noted, so one run lists them all.
        ASSERT_TRUE(hasPicture(p.name)) << p.name << " is missing";
        const Size size = pictureSize(p.name);
        EXPECT_GE(size.width, p.minWidth) << p.name;
        EXPECT_GE(size.height, p.minHeight) << p.name;
        // Together with a minimum of 896 × 512, as the veils have, these limits demand exactly the
        // screen's size.
        EXPECT_LE(size.width, 896) << p.name << " is wider than the screen";
        EXPECT_LE(size.height, 512) << p.name << " is taller than the screen";
    }
}

TEST_F(AssetRoot, ScreenAtlasesHoldEveryFrameTheScreensAsk)
{
    // A frame is found by its atlas and its name together, so both are kept. Unlike the loose
    // pictures, frames have no upper size limit here.
    struct Frame {
        std::string plist, frame;
        int minWidth, minHeight;
    };
    // Frames whose names follow no series; the numbered ones are added by the loops below.
    std::vector<Frame> frames = {
        {"mainpage.plist", "mainpage/mainmenubg.png", 896, 512},
        {"mainpage.plist", "mainpage/playbtn.png", 160, 60},
        {"mainpage.plist", "mainpage/shopbtn.png", 160, 60},
        {"mainpage.plist", "mainpage/morebtn.png", 160, 60},
        {"mainpage.plist", "mainpage/helpbtn.png", 44, 44},
        {"mainlayer.plist", "mainlayer/themebg.png", 896, 512},
        {"mainlayer.plist", "mainlayer/lock.png", 30, 30},
        {"mainlayer.plist", "mainlayer/suo.png", 50, 50},
        {"mainlayer.plist", "mainlayer/leftgungus.png", 40, 80},
        {"mainlayer.plist", "mainlayer/rightgungus.png", 40, 80},
        {"mainlayer.plist", "mainlayer/home.png", 44, 44},
        {"mainlayer.plist", "mainlayer/gu_btn_readme.png", 44, 44},
        {"mainlayer.plist", "mainlayer/graypoint.png", 8, 8},
        {"mainlayer.plist", "mainlayer/whitepoint.png", 8, 8},
        {"mainlayer.plist", "mainlayer/harvestmedal.png", 40, 40},
        {"mainlayer.plist", "diamondsWarning.png", 200, 40},
        {"mainlayer.plist", "sellCollection.png", 200, 40},
        {"mainlayer.plist", "unlockPrevious.png", 200, 40},
        {"upgrade.plist", "upgradeIconNormal.png", 44, 44},
        {"upgrade.plist", "upgradeIconGray.png", 44, 44},
        {"upgrade.plist", "upgradeTopGray.png", 44, 44},
        {"upgrade.plist", "upgradeSellIcon.png", 44, 44},
        {"turret/newTurretHint.plist", "newt1.png", 300, 300},
        {"turret/newTurretHint.plist", "newTurretHitbg.png", 200, 200},
    };
    // The harvest medal shares this name pattern but is already listed above.
    for (const char* metal : {"gold", "silver", "copper"}) {
        frames.push_back({"mainlayer.plist", format("mainlayer/%smedal.png", metal), 40, 40});
    }
    // Both sides need a normal and a pressed look of the same minimum size, four frames in all.
    for (const char* side : {"left", "right"}) {
        frames.push_back({"mainlayer.plist", format("mainlayer/%sArrow.png", side), 50, 50});
        frames.push_back({"mainlayer.plist", format("mainlayer/%sArrow_pressed.png", side), 50, 50});
    }
    // A theme card carries its counter at (187, 48) and its lock at x 340.
    for (int theme = 1; theme <= 4; ++theme) {
        // The minimum width of 360 reaches past the lock's x of 340.
        frames.push_back({"mainlayer.plist", format("mainlayer/theme%d.png", theme), 360, 200});
        frames.push_back({"mainlayer.plist", format("mainlayer/lock%d.png", theme), 120, 30});
    }
    // All five share one low minimum; the fifth has a stricter width check at the end of the test.
    for (int i = 1; i <= 5; ++i) frames.push_back({"upgrade.plist", format("upgradeRange%d.png", i), 100, 100});
    // Hint pictures: index = turret type + 2.
    for (int i = 2; i <= 19; ++i) frames.push_back({"turret/newTurretHint.plist", format("newt%d.png", i), 200, 160});
    for (int kind = 1; kind <= 20; ++kind) frames.push_back({"bonus.plist", format("bonus%d.png", kind), 32, 32});
    // Theme digit first, then slot digit, from bonusSprite11 to bonusSprite45: twenty frames.
    for (int theme = 1; theme <= 4; ++theme) {
        for (int slot = 1; slot <= 5; ++slot) {
            frames.push_back({"bonus.plist", format("bonusSprite%d%d.png", theme, slot), 32, 32});
        }
    }
    for (const Frame& f : frames) {
        // The atlas is checked before the frame, so a missing plist is reported as such and not as
        // a missing frame.
        ASSERT_TRUE(hasAtlas(f.plist)) << f.plist;
        ASSERT_TRUE(hasFrame(f.plist, f.frame)) << f.plist << " lacks " << f.frame;
        EXPECT_GE(frameSize(f.plist, f.frame).width, f.minWidth) << f.frame;
        EXPECT_GE(frameSize(f.plist, f.frame).height, f.minHeight) << f.frame;
    }
    // The panel is as large as the fifth range frame and must hold the buttons 70 from its centre.
    EXPECT_GE(frameSize("upgrade.plist", "upgradeRange5.png").width, 140 + 44);
}

// The upgrade panel names its price labels after the price, so every upgrade step and every
// refund (four fifths of what was paid) of the shipped price table needs its frame.
TEST_F(AssetRoot, UpgradePanelHasAPriceFrameForEveryPriceTheTableAllows)
{
    bool found = false;
    // The path is joined without a separator, so kRoot has to end in one. The flag tells a missing
    // file from an empty one.
    const std::vector<std::uint8_t> bytes = assetgen_test::readWholeFile(kRoot + "data/turretcoin.txt", &found);
    ASSERT_TRUE(found) << "data/turretcoin.txt is not in the asset root";
    // The bytes are parsed as whitespace-separated numbers, so line breaks in the table carry no
    // meaning.
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    int count = 0;
    ASSERT_TRUE(in >> count);
    // With a count of zero the loop would check nothing and the test would pass emptily.
    ASSERT_GT(count, 0);
    for (int type = 0; type < count; ++type) {
        // Three prices per record: building, then the two upgrades.
        int p0 = 0, p1 = 0, p2 = 0;
        // A record that cannot be read whole stops the test, as every later number would be out of
        // step.
        ASSERT_TRUE(in >> p0 >> p1 >> p2) << "record " << type;
        // The refund is taken from the running total at each level. Multiplying before the integer
        // division matters: 8 / 10 alone would be 0. Prices 750, 180 and 260 give refunds of 600,
        // 744 and 952, and fractions are cut off, so 123 gives 98. The label must be named with
        // the same rounding. The build price p0 itself is not asked for here.
        for (int price : {p1, p2, p0 * 8 / 10, (p0 + p1) * 8 / 10, (p0 + p1 + p2) * 8 / 10}) {
            EXPECT_TRUE(hasFrame("upgrade.plist", format("price%d.png", price))) << "type " << type << " " << price;
        }
    }
}

}  // namespace
