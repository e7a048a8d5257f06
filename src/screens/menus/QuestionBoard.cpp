// Building a yes-or-no question's board.
#include "screens/menus/QuestionBoard.h"

#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"

using namespace platform;

namespace menus {

// Adds the picture, the question and one menu for each answer to `holder`, at coordinates of the
// visible area. Both answers are called without a check, so neither may be empty.
void layOutQuestionBoard(Node* holder, const std::string& question, float fontSize, std::function<void()> yes,
                         std::function<void()> no, int touchPriority)
{
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size size = director->getVisibleSize();
    const Vec2 center{origin.x + size.width / 2, origin.y + size.height / 2};

    Sprite* board = fileSprite("resume/resumebg.png");
    board->setPosition(center);
    holder->addChild(board, 1);
    // The width of 440 is the box width the text table gives the questions asked on this board.
    Label* text = Label::create(question, texts::kFont, fontSize, {440, 0}, TextHAlignment::CENTER);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(center.x, center.y + 10);
    text->setColor({90, 52, 20});
    holder->addChild(text, 2);

    const struct {
        const char* file;
        float dx;
        std::function<void()> answer;
    } answers[] = {{"resume/yesbtn.png", -100, std::move(yes)}, {"resume/nobtn.png", 100, std::move(no)}};
    for (const auto& a : answers) {
        // The button's callback takes its own copy, because the `answers` array is gone when this
        // function returns, long before a button is tapped.
        std::function<void()> answer = a.answer;
        MenuItemSprite* item = fileButton(a.file, "", [answer](Node*) { answer(); });
        Menu* menu = menuWith(item, {center.x + a.dx, center.y - 90});
        // The lower number is heard first: a dialog blocking at -200 gets its buttons at -201.
        menu->setHandlerPriority(touchPriority - 1);
        holder->addChild(menu, 3);
    }
}

}  // namespace menus
