// Building the settings panel and what its sliders, tick box and buttons do.
#include "screens/menus/SettingsPanel.h"

#include "battle/journal/BattleJournal.h"
#include "data/GameGlobal.h"
#include "framework/MotionSetting.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/MusicManager.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/QuestionDialog.h"
#include "screens/menus/RefusalNote.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// The knob travels 260 px along its 280 px track; a finger within this of the track's line takes it.
constexpr float kTravel = 260;
// Wider than the knob's travel by 10 at each end, so the track shows a little beyond the knob's
// middle even at the lowest and highest volume.
constexpr float kTrackWidth = 280;
constexpr float kGrabHalfHeight = 28;
// The middle of both tracks, right of the board's middle; they run from -60 to 220.
constexpr float kSliderX = 80;
// Rows from the board's middle: music, effects, reduce motion, then the buttons.
constexpr float kMusicY = 95;
constexpr float kEffectsY = 25;
constexpr float kMotionY = -50;
constexpr float kButtonsY = -135;
// The labels' left edge. A slider's label, at most 170 wide by the text table, ends by -80, clear
// of the track at -60.
constexpr float kLabelX = -250;

// The names written to the trace, apart from the wording the player sees.
const char* sliderName(SettingsPanel::Slider slider)
{
    return slider == SettingsPanel::Slider::MUSIC ? "music" : "effects";
}

korvanel::TivAudioManager* audio() { return korvanel::TivAudioManager::sharedTivAudioManager(); }

}  // namespace

SettingsPanel* SettingsPanel::create(Place place, Closed onClosed)
{
    return makeAutoreleased<SettingsPanel>(place, std::move(onClosed));
}

// Lays out the rows, the sliders, the tick box and the buttons, and fits the board only when all
// of them are on it. The place is stored first because the reset button's look and its answer
// depend on it.
bool SettingsPanel::init(Place where, Closed onClosed)
{
    if (!PanelLayer::init(kTouchPriority, std::move(onClosed))) return false;
    place = where;
    addBoard("settings/settingsbg.png");
    const Vec2 c = centre();
    const struct {
        texts::TextId text;
        float y;
    } rows[] = {{texts::TextId::SETTINGS_MUSIC, kMusicY},
                {texts::TextId::SETTINGS_EFFECTS, kEffectsY},
                {texts::TextId::SETTINGS_REDUCE_MOTION, kMotionY}};
    for (const auto& row : rows) {
        const texts::PlayerText& line = texts::playerText(row.text);
        Label* label = Label::create(line.text, texts::kFont, line.fontSize);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(c.x + kLabelX, c.y + row.y);
        label->setColor({70, 44, 20});
        addPart(label, 2);
    }
    addSlider(Slider::MUSIC);
    addSlider(Slider::EFFECTS);

    // Made with the unticked picture whatever the setting is; showTick below puts the right one
    // on.
    tick = menus::fileButton("settings/tickoff.png", "", [this](Node*) { toggleReduceMotion(); });
    addControl(tick, {c.x + kSliderX + kTravel / 2 - 20, c.y + kMotionY});
    showTick();

    MenuItemSprite* reset = menus::fileButton("settings/resetbtn.png", "", [this](Node* sender) { askReset(sender); });
    addControl(reset, {c.x - 120, c.y + kButtonsY});
    // The button is only dimmed in a battle; askReset answers its tap there with the reason for
    // the refusal.
    if (place == Place::BATTLE) menus::setDimmed(reset, true);
    addControl(menus::fileButton("settings/closebtn.png", "",
                                 [this](Node*) {
                                     menus::playSelectSound();
                                     close();
                                 }),
               {c.x + 170, c.y + kButtonsY});
    fitBoard();
    Trace::write(TraceEvent("settings-opened").add("from", place == Place::BATTLE ? "battle" : "menu"));
    return true;
}

// The one source of a slider's place, in the board's layout and not the screen's. Drawing, knob
// and touch test all use it, so they move together.
Vec2 SettingsPanel::sliderCentre(Slider slider) const
{
    return {centre().x + kSliderX, centre().y + (slider == Slider::MUSIC ? kMusicY : kEffectsY)};
}

// The inverse of volumeAt: volume 0 puts the knob's middle 130 left of the slider's centre, half
// of the full volume on it, and full volume 130 right of it.
float SettingsPanel::knobX(Slider slider, int volume) const
{
    const float left = sliderCentre(slider).x - kTravel / 2;
    return left + kTravel * static_cast<float>(volume) / static_cast<float>(korvanel::TivAudioManager::kFullVolume);
}

// With the slider's centre at 480 the travel starts at 350, so x = 415 is 65 / 260, a quarter of
// the full volume. Points past either end count as that end, so a drag may overshoot.
int SettingsPanel::volumeAt(Slider slider, float x) const
{
    const float left = sliderCentre(slider).x - kTravel / 2;
    const float share = std::clamp((x - left) / kTravel, 0.0f, 1.0f);
    return static_cast<int>(std::lround(share * korvanel::TivAudioManager::kFullVolume));
}

int SettingsPanel::shownVolume(Slider slider) const { return parts(slider).volume; }

void SettingsPanel::addSlider(Slider slider)
{
    const Vec2 at = sliderCentre(slider);
    Sprite* track = menus::fileSprite("settings/slidertrack.png");
    track->setPosition(at);
    addPart(track, 2);
    SliderParts& p = parts(slider);
    p.fill = menus::fileSprite("settings/sliderfill.png");
    // Anchored at its left edge so that scaling it stretches the fill to the right only.
    p.fill->setAnchorPoint({0, 0.5f});
    p.fill->setPosition(at.x - kTrackWidth / 2, at.y);
    addPart(p.fill, 3);
    p.knob = menus::fileSprite("settings/sliderknob.png");
    addPart(p.knob, 4);
    // A switch turned off sounds as 0, and its slider says so.
    const bool muted = slider == Slider::MUSIC ? audio()->isBGSoundMuted() : audio()->isSoundMuted();
    p.volume = muted ? 0 : (slider == Slider::MUSIC ? audio()->musicVolume() : audio()->effectsVolume());
    // Gives the knob its first position and the fill its first width; until then neither shows the
    // volume.
    showSlider(slider);
}

void SettingsPanel::showSlider(Slider slider)
{
    SliderParts& p = parts(slider);
    const float x = knobX(slider, p.volume);
    p.knob->setPosition(x, sliderCentre(slider).y);
    // The groove fills up to the knob's middle.
    p.fill->setScaleX((x - p.fill->getPositionX()) / kTrackWidth);
}

// Each touch on a slider ends here, so the sound, the stored volume and the picture change
// together.
void SettingsPanel::setVolume(Slider slider, int volume)
{
    volume = std::clamp(volume, 0, korvanel::TivAudioManager::kFullVolume);
    SliderParts& p = parts(slider);
    if (slider == Slider::MUSIC) {
        // Asked before the new volume is set, because the test below needs the state the music was
        // in until now.
        const bool wasMuted = audio()->isBGSoundMuted();
        audio()->setMusicVolume(volume);
        // Music that was muted is started again as soon as its slider leaves 0; the effects need
        // no such start.
        if (wasMuted && volume > 0) MusicManager::sharedMusic()->playMainBgMusic();
    } else {
        audio()->setEffectsVolume(volume);
    }
    p.volume = volume;
    showSlider(slider);
}

// Takes every touch, but only one on a track sets `grabbed`, which tells the move and end handlers
// whether there is a slider to follow.
bool SettingsPanel::touchBegan(Touch& touch)
{
    // The board may be shrunk to fit the screen, so the finger is brought into its layout before
    // it is compared with the sliders.
    const Vec2 at = onBoard(touch.getLocation());
    for (Slider slider : {Slider::MUSIC, Slider::EFFECTS}) {
        const Vec2 middle = sliderCentre(slider);
        // The rows are 70 apart and each reaches 28 up and down, so no touch can belong to both.
        // Sideways the reach is 10 beyond the track's ends.
        if (std::fabs(at.y - middle.y) > kGrabHalfHeight || std::fabs(at.x - middle.x) > kTrackWidth / 2 + 10)
            continue;
        grabbed = static_cast<int>(slider);
        // The knob jumps to the finger at once, so a plain tap on the track sets the volume too.
        setVolume(slider, volumeAt(slider, at.x));
        return true;
    }
    return true;  // the rest of the screen is held
}

// Only x counts once a slider is held: the finger may leave its row without letting go of it or
// taking the other.
void SettingsPanel::onTouchMoved(Touch& touch)
{
    if (grabbed < 0) return;
    const auto slider = static_cast<Slider>(grabbed);
    setVolume(slider, volumeAt(slider, onBoard(touch.getLocation()).x));
}

void SettingsPanel::onTouchEnded(Touch& touch)
{
    if (grabbed < 0) return;
    const auto slider = static_cast<Slider>(grabbed);
    setVolume(slider, volumeAt(slider, onBoard(touch.getLocation()).x));
    // Lets the slider go; -1 stands for none held.
    grabbed = -1;
    // The player hears how loud the effects now are.
    if (slider == Slider::EFFECTS) menus::playSelectSound();
    // Traced once when the finger lifts, not for each step of the drag.
    Trace::write(TraceEvent("volume").add("slider", sliderName(slider)).add("volume", parts(slider).volume));
}

// Reads the setting itself, so it must be called after each change of it. The pressed picture is a
// second sprite of the same file, greyed.
void SettingsPanel::showTick()
{
    const std::string file = korvanel::isMotionReduced() ? "settings/tickon.png" : "settings/tickoff.png";
    tick->setNormalImage(menus::fileSprite(file));
    Sprite* pressed = menus::fileSprite(file);
    pressed->setColor({200, 200, 200});
    tick->setSelectedImage(pressed);
}

void SettingsPanel::toggleReduceMotion()
{
    menus::playSelectSound();
    korvanel::setMotionReduced(!korvanel::isMotionReduced());
    showTick();
    Trace::write(TraceEvent("reduce-motion").add("reduced", korvanel::isMotionReduced()));
}

// In a battle the tap is refused with a note, and while a question is open it does nothing;
// otherwise the question is put up and its answer decides.
void SettingsPanel::askReset(Node* sender)
{
    if (place == Place::BATTLE) {
        // The note stands by the button that was tapped, or by the board's middle when no sender
        // is given.
        feedback::refuse(texts::TextId::RESET_FROM_MENU,
                         sender ? sender->convertToWorldSpaceAR({0, 0}) : centre());
        return;
    }
    if (question) return;
    menus::playSelectSound();
    // The step of -20 puts the question before the panel in the order of touches: over a panel at
    // -300 it blocks at -320, with its buttons at -321.
    question = QuestionDialog::create(
        texts::TextId::RESET_QUESTION, touchPriority() + kQuestionStep,
        [this] {
            // Forgotten as soon as it is answered, since the dialog is closing and will be gone:
            // the back key must not reach it, and the reset button may ask again.
            question = nullptr;
            resetProgress();
        },
        [this] {
            question = nullptr;
            Trace::write(TraceEvent("reset-declined"));
        });
    // A child of the panel and not of the board, because the dialog fits its own board to the
    // screen and would otherwise be shrunk twice.
    addChild(question, 20);
    Trace::write(TraceEvent("reset-asked"));
}

// Runs only from the question's Yes, which is not offered in a battle.
void SettingsPanel::resetProgress()
{
    // A battle left unfinished belongs to the progress that is gone.
    BattleJournal::discardLeftBattle();
    GameGlobal::sharedGlobal().resetProgress();
    Trace::write(TraceEvent("progress-reset"));
    // Said where the finger was, as a refusal's reason is, but without the fault sound.
    Node* note = feedback::noteBox(texts::playerText(texts::TextId::RESET_DONE));
    // The same spot as the reset button, raised by the lift of a refusal's note.
    note->setPosition(centre().x - 120, centre().y + kButtonsY + feedback::kNoteLift);
    addPart(note, 30);
    // Unlike a refusal's note this one has no tag, so a later refusal does not replace it; it
    // leaves by itself after 1.5 seconds.
    note->runAction(Sequence::create(DelayTime::create(feedback::kNoteHoldSeconds),
                                     FadeOut::create(feedback::kNoteFadeSeconds), RemoveSelf::create()));
}

void SettingsPanel::backKey()
{
    // With a question open the key goes one level back only: it answers No and the panel stays,
    // and the next press closes the panel.
    if (question) {
        question->answerNo();
        return;
    }
    close();
}
