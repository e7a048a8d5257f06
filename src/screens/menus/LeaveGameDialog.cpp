// Building the question before leaving the game and what its answers do.
#include "screens/menus/LeaveGameDialog.h"

#include "framework/TivBridge.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"
#include "screens/menus/FitOnScreen.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"
#include "screens/menus/QuestionBoard.h"

using namespace platform;

LeaveGameDialog* LeaveGameDialog::create() { return makeAutoreleased<LeaveGameDialog>(); }

bool LeaveGameDialog::init()
{
    if (!LayerColor::init({0, 0, 0, 150})) return false;
    const texts::PlayerText& question = texts::playerText(texts::TextId::LEAVE_THE_GAME);
    Node* board = Node::create();
    addChild(board, 1);
    menus::layOutQuestionBoard(
        board, question.text, question.fontSize, [this] { answerYes(); }, [this] { answerNo(); }, kTouchPriority);
    menus::fitOnScreen(board);
    Trace::write(TraceEvent("leave-asked"));
    return true;
}

void LeaveGameDialog::answerYes()
{
    if (answered) return;
    answered = true;
    menus::playSelectSound();
    Trace::write(TraceEvent("exit-requested"));
    // Leaving is the host's to do: it closes the application.
    korvanel::TivBridge::exit(0);
}

void LeaveGameDialog::answerNo()
{
    if (answered) return;
    answered = true;
    menus::playSelectSound();
    Trace::write(TraceEvent("leave-declined"));
    // Its own button may still be answering: it goes once this frame's input is done.
    setVisible(false);
    Director::getInstance()->getTouchDispatcher().removeHandler(this);
    runAction(RemoveSelf::create());
}

void LeaveGameDialog::onEnter()
{
    LayerColor::onEnter();
    Director::getInstance()->getTouchDispatcher().addTargetedHandler(this, kTouchPriority, true);
}

void LeaveGameDialog::onExit()
{
    Director::getInstance()->getTouchDispatcher().removeHandler(this);
    LayerColor::onExit();
}

bool LeaveGameDialog::onTouchBegan(Touch&) { return true; }
