// Building the offer to resume a battle and what its two buttons do.
#include "screens/menus/ResumeOffer.h"

#include "battle/journal/BattleJournal.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/menus/MenuKit.h"

using namespace platform;

// Dims the screen, asks one question and acts on the first answer it gets. init builds the board,
// the text and a menu for each button, and onEnter then starts holding the touches that the
// buttons do not take. Either answer sets `answered`, passes the choice to BattleJournal and ends
// in close(), which hides the layer at once and leaves its removal to an action.
ResumeOffer* ResumeOffer::create(int theme, int level) { return makeAutoreleased<ResumeOffer>(theme, level); }

std::string ResumeOffer::question(int theme, int level)
{
    return "Continue the battle on map " + std::to_string(theme) + "-" + std::to_string(level) + "?";
}

bool ResumeOffer::init(int theme, int level)
{
    // Black at alpha 150 of 255 leaves the menu visible but dimmed.
    if (!LayerColor::init({0, 0, 0, 150})) return false;
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size size = director->getVisibleSize();
    const Vec2 center{origin.x + size.width / 2, origin.y + size.height / 2};

    Sprite* board = menus::fileSprite("resume/resumebg.png");
    board->setPosition(center);
    addChild(board, 1);
    // The width of 440 wraps a long question; a height of 0 lets the text take as many lines as it
    // needs.
    Label* text = Label::create(question(theme, level), "Arial", 26, {440, 0}, TextHAlignment::CENTER);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(center.x, center.y + 10);
    text->setColor({90, 52, 20});
    addChild(text, 2);

    struct Answer {
        const char* file;
        float dx;
        void (ResumeOffer::*handler)();
    };
    // The buttons sit 100 points to either side of the centre and 90 below it, yes on the left.
    for (const Answer& answer : {Answer{"resume/yesbtn.png", -100, &ResumeOffer::answerYes},
                                 Answer{"resume/nobtn.png", 100, &ResumeOffer::answerNo}}) {
        // Copied out of the loop's entry, because the lambda is called long after the list of
        // answers is gone.
        auto handler = answer.handler;
        MenuItemSprite* item = menus::fileButton(answer.file, "", [this, handler](Node*) { (this->*handler)(); });
        Menu* menu = menus::menuWith(item, {center.x + answer.dx, center.y - 90});
        // One step ahead of the layer (-201 against -200), since lower numbers are asked first. At
        // the layer's own priority or later, the layer would swallow the touch and the buttons
        // would not answer.
        menu->setHandlerPriority(kTouchPriority - 1);
        addChild(menu, 3);
    }
    Trace::write(TraceEvent("resume-offered").add("theme", theme).add("level", level));
    return true;
}

void ResumeOffer::answerYes()
{
    // A second press, on this button or the other, can arrive before the layer is removed; it must
    // not resume and discard the same battle.
    if (answered) return;
    answered = true;
    menus::playSelectSound();
    Trace::write(TraceEvent("resume-answered").add("resume", true));
    // The battle is played again between this frame and the next; the menu goes with it.
    BattleJournal::askToResume();
    close();
}

void ResumeOffer::answerNo()
{
    if (answered) return;
    answered = true;
    menus::playSelectSound();
    Trace::write(TraceEvent("resume-answered").add("resume", false));
    // The journal goes as soon as no is pressed; closing the dialog does not wait for a further
    // confirmation.
    BattleJournal::discardLeftBattle();
    close();
}

void ResumeOffer::onEnter()
{
    LayerColor::onEnter();
    // The last argument makes the handler swallow the touches it claims, and onTouchBegan claims
    // every one that reaches it.
    Director::getInstance()->getTouchDispatcher().addTargetedHandler(this, kTouchPriority, true);
}

void ResumeOffer::onExit()
{
    Director::getInstance()->getTouchDispatcher().removeHandler(this);
    LayerColor::onExit();
}

// Everything outside the two buttons is held here.
bool ResumeOffer::onTouchBegan(Touch&) { return true; }

void ResumeOffer::close()
{
    // Its own button is still answering: it goes once this frame's input is done.
    setVisible(false);
    // A hidden layer would still swallow touches, so the handler goes now rather than with the
    // node. onExit removes it again later, so removing it twice must stay harmless.
    Director::getInstance()->getTouchDispatcher().removeHandler(this);
    runAction(RemoveSelf::create());
}
