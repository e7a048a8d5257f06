// A yes-or-no question over a panel: the question's board with Yes and No, the back key answering
// No. Each answer is given once, and the dialog closes with it.
#pragma once

#include "screens/menus/PanelLayer.h"
#include "screens/menus/PlayerTexts.h"

class QuestionDialog : public PanelLayer {
public:
    using Answer = std::function<void()>;
    static QuestionDialog* create(texts::TextId question, int touchPriority, Answer yes, Answer no);
    using PanelLayer::init;
    bool init(texts::TextId question, int touchPriority, Answer yes, Answer no);

    void answerYes();
    void answerNo();
    void backKey() override { answerNo(); }

private:
    Answer onYes, onNo;
};
