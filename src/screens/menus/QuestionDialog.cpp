// Building a question over a panel and what its answers do.
#include "screens/menus/QuestionDialog.h"

#include "platform/base/Ref.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/QuestionBoard.h"

using namespace platform;

QuestionDialog* QuestionDialog::create(texts::TextId question, int touchPriority, Answer yes, Answer no)
{
    return makeAutoreleased<QuestionDialog>(question, touchPriority, std::move(yes), std::move(no));
}

bool QuestionDialog::init(texts::TextId question, int touchPriority, Answer yes, Answer no)
{
    // No word goes to an opener on closing: the two answers below tell it instead, and the back
    // key counts as No.
    if (!PanelLayer::init(touchPriority, nullptr)) return false;
    onYes = std::move(yes);
    onNo = std::move(no);
    const texts::PlayerText& line = texts::playerText(question);
    menus::layOutQuestionBoard(
        getBoard(), line.text, line.fontSize, [this] { answerYes(); }, [this] { answerNo(); }, touchPriority);
    fitBoard();
    return true;
}

void QuestionDialog::answerYes()
{
    // Once either answer has begun to close the dialog, a second tap or the back key does nothing.
    if (isClosing()) return;
    menus::playSelectSound();
    // Holds the dialog until the callback returns, since onYes is its member and the callback may
    // make the opener let go of it.
    RefPtr<QuestionDialog> keep(this);
    close();
    if (onYes) onYes();
}

void QuestionDialog::answerNo()
{
    if (isClosing()) return;
    menus::playSelectSound();
    RefPtr<QuestionDialog> keep(this);
    close();
    // Called after close(), so the opener hears of a dialog already on its way out. An empty
    // answer is skipped.
    if (onNo) onNo();
}
