// Building the offer to resume a battle and what its two buttons do.
#include "screens/menus/ResumeOffer.h"

#include "battle/journal/BattleJournal.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"
#include "screens/menus/FitOnScreen.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"
#include "screens/menus/QuestionBoard.h"

using namespace platform;

// Dims the screen, asks one question and acts on the first answer it gets. init builds the board,
// the text and a menu for each button, and onEnter then starts holding the touches that the
// buttons do not take. Either answer sets `answered`, passes the choice to BattleJournal and ends
// in close(), which hides the layer at once and leaves its removal to an action.
ResumeOffer* ResumeOffer::create(int theme, int level) { return makeAutoreleased<ResumeOffer>(theme, level); }

std::string ResumeOffer::question(int theme, int level)
{
    return texts::filled(texts::TextId::RESUME_BATTLE, {std::to_string(theme), std::to_string(level)});
}

bool ResumeOffer::init(int theme, int level)
{
    if (!LayerColor::init({0, 0, 0, 150})) return false;
    Node* board = Node::create();
    addChild(board, 1);
    menus::layOutQuestionBoard(
        board, question(theme, level), texts::playerText(texts::TextId::RESUME_BATTLE).fontSize, [this] { answerYes(); }, [this] { answerNo(); }, kTouchPriority);
    menus::fitOnScreen(board);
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
