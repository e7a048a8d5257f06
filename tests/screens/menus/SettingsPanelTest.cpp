// The settings panel: the sliders set the stored volumes where the finger lifts and agree with the
// switches, "reduce motion" is kept, and "reset progress" asks first, then starts the maps and
// medals over; in a battle the reset is refused with its reason. The about page and the back key.
#include "screens/menus/AboutPanel.h"
#include "screens/menus/LayerWelcome.h"
#include "screens/menus/QuestionDialog.h"
#include "screens/menus/SettingsPanel.h"

#include "screens/support/MenuFixture.h"

#include "data/GameGlobal.h"
#include "framework/MotionSetting.h"
#include "framework/TivAudioManager.h"
#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace {

using Slider = SettingsPanel::Slider;

class SettingsPanelTest : public testsupport::MenuFixture {
protected:
    // The panel over a main menu, on stage.
    SettingsPanel* open(SettingsPanel::Place place = SettingsPanel::Place::MAIN_MENU)
    {
        LayerWelcome* menu = LayerWelcome::create();
        show(menu);
        SettingsPanel* panel = SettingsPanel::create(place, [this] { ++closings; });
        menu->addChild(panel, 100);
        step();
        return panel;
    }
    static korvanel::TivAudioManager& audio() { return *korvanel::TivAudioManager::sharedTivAudioManager(); }
    static QuestionDialog* questionOn(SettingsPanel* panel)
    {
        for (platform::Node* child : panel->getChildren())
            if (auto* question = dynamic_cast<QuestionDialog*>(child); question && !question->isClosing())
                return question;
        return nullptr;
    }
    int closings = 0;
};

// Where the finger lifts, as a share of the slider's travel (below 0 and past 1 are off its ends).
TEST_F(SettingsPanelTest, ASliderSetsTheStoredVolumeWhereTheFingerLifts)
{
    struct Case {
        const char* what;
        Slider slider;
        float downShare, upShare;
        int volume;
        bool muted;
    };
    const Case cases[] = {
        {"music tapped at its middle", Slider::MUSIC, 0.5f, 0.5f, 50, false},
        {"effects dragged from a fifth to four fifths", Slider::EFFECTS, 0.2f, 0.8f, 80, false},
        {"music dragged past its right end", Slider::MUSIC, 0.9f, 1.3f, 100, false},
        {"effects dragged off the left end: switched off", Slider::EFFECTS, 0.6f, -0.2f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsPanel* panel = open();
        const float y = panel->sliderCentre(c.slider).y;
        const float travel = panel->knobX(c.slider, 100) - panel->knobX(c.slider, 0);
        const float left = panel->knobX(c.slider, 0);
        swipe({left + c.downShare * travel, y}, {left + c.upShare * travel, y});
        EXPECT_EQ(panel->shownVolume(c.slider), c.volume);
        const bool music = c.slider == Slider::MUSIC;
        EXPECT_EQ(music ? audio().isBGSoundMuted() : audio().isSoundMuted(), c.muted);
        const auto volumes = traced("volume");
        ASSERT_FALSE(volumes.empty());
        EXPECT_NE(volumes.back().find("\"volume\":" + std::to_string(c.volume)), std::string::npos) << volumes.back();
        // Kept in the store: a new start reads it back.
        korvanel::TivAudioManager::purgeSharedManager();
        if (!c.muted) {
            EXPECT_EQ(music ? audio().musicVolume() : audio().effectsVolume(), c.volume);
        }
        audio().setEffectsVolume(100);
        audio().setMusicVolume(100);
        platform::Trace::openMemory();
    }
}

TEST_F(SettingsPanelTest, ASwitchTurnedOffShowsItsSliderAtZeroAndTheOtherItsLevel)
{
    audio().setMusicVolume(70);
    audio().setEffectsVolume(40);
    audio().disableSound();
    SettingsPanel* panel = open();
    EXPECT_EQ(panel->shownVolume(Slider::EFFECTS), 0);
    EXPECT_EQ(panel->shownVolume(Slider::MUSIC), 70);
    // Slid up from 0, the effects sound again at the new level.
    panel->setVolume(Slider::EFFECTS, 30);
    EXPECT_FALSE(audio().isSoundMuted());
    EXPECT_EQ(audio().effectsVolume(), 30);
}

TEST_F(SettingsPanelTest, ReduceMotionIsKeptAcrossOpenings)
{
    ASSERT_FALSE(korvanel::isMotionReduced());
    SettingsPanel* panel = open();
    panel->toggleReduceMotion();
    EXPECT_TRUE(korvanel::isMotionReduced());
    EXPECT_NE(traced("reduce-motion").back().find("\"reduced\":true"), std::string::npos);
    open()->toggleReduceMotion();
    EXPECT_FALSE(korvanel::isMotionReduced());
}

// No (or the back key) keeps every map; Yes closes them all but the first and takes the medals,
// on disk too.
TEST_F(SettingsPanelTest, ResetAsksFirstAndYesStartsTheMapsAndMedalsOver)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    openMapsUpTo(5);
    ASSERT_TRUE(global.isMapOpen(1, 5));
    SettingsPanel* panel = open();

    panel->askReset(nullptr);
    ASSERT_NE(questionOn(panel), nullptr);
    panel->backKey();
    step();
    EXPECT_EQ(questionOn(panel), nullptr);
    EXPECT_EQ(traced("reset-declined").size(), 1u);
    EXPECT_EQ(closings, 0) << "the back key answered the question, the panel stays";
    EXPECT_TRUE(global.isMapOpen(1, 5));

    panel->askReset(nullptr);
    QuestionDialog* question = questionOn(panel);
    ASSERT_NE(question, nullptr);
    question->answerYes();
    step();
    EXPECT_EQ(traced("progress-reset").size(), 1u);
    EXPECT_TRUE(global.isMapOpen(1, 1));
    EXPECT_FALSE(global.isMapOpen(1, 2));
    EXPECT_EQ(global.getMedalSum(1), 0);
    global.reloadProgress();
    EXPECT_FALSE(global.isMapOpen(1, 2)) << "the saves say so too";

    panel->backKey();
    step();
    EXPECT_EQ(closings, 1);
}

TEST_F(SettingsPanelTest, InABattleResetIsRefusedWithItsReason)
{
    openMapsUpTo(3);
    SettingsPanel* panel = open(SettingsPanel::Place::BATTLE);
    panel->askReset(nullptr);
    EXPECT_EQ(questionOn(panel), nullptr);
    const auto refusals = traced("refusal");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].find(texts::text(texts::TextId::RESET_FROM_MENU)), std::string::npos);
    EXPECT_TRUE(GameGlobal::sharedGlobal().isMapOpen(1, 3));
}

// While a panel is up, a tap beside it reaches nothing beneath (here the menu's play button).
TEST_F(SettingsPanelTest, APanelHoldsTheTapsMeantForTheScreenBeneath)
{
    const platform::Vec2 o = platform::Director::getInstance()->getVisibleOrigin();
    for (bool about : {false, true}) {
        SCOPED_TRACE(about ? "about" : "settings");
        LayerWelcome* menu = LayerWelcome::create();
        show(menu);
        PanelLayer* panel = about ? static_cast<PanelLayer*>(AboutPanel::create(nullptr))
                                  : SettingsPanel::create(SettingsPanel::Place::MAIN_MENU, nullptr);
        menu->addChild(panel, 100);
        step();
        tap({o.x + 187, o.y + 282});
        EXPECT_EQ(runningSceneName(), "LayerWelcome");
    }
}

// Name, version, licence, credits and the making each stand on the page, the version as a number.
TEST_F(SettingsPanelTest, TheAboutPageSaysEachOfItsLines)
{
    AboutPanel* about = AboutPanel::create(nullptr);
    show(about);
    std::vector<std::string> shown;
    for (platform::Node* child : about->getBoard()->getChildren())
        if (auto* label = dynamic_cast<platform::Label*>(child)) shown.push_back(label->getString());
    for (texts::TextId id : {texts::TextId::ABOUT_NAME, texts::TextId::ABOUT_LICENCE, texts::TextId::ABOUT_CREDITS,
                             texts::TextId::ABOUT_MAKING}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), texts::text(id)), shown.end()) << texts::text(id);
    }
    const auto version = std::find_if(shown.begin(), shown.end(),
                                      [](const std::string& line) { return line.rfind("Version ", 0) == 0; });
    ASSERT_NE(version, shown.end());
    EXPECT_NE(version->find_first_of("0123456789"), std::string::npos) << *version;
}

}  // namespace
