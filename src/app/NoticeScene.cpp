// The notice screen: the message in the middle of a dark background, one line per line of text.
#include "app/NoticeScene.h"

#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"

#include <sstream>
#include <vector>

namespace app {

using namespace platform;

NoticeScene* NoticeScene::create(const std::string& message) { return makeAutoreleased<NoticeScene>(message); }

bool NoticeScene::init(const std::string& message)
{
    if (!Scene::init()) return false;
    setName("notice");
    const Size size = getContentSize();
    addChild(LayerColor::create({40, 44, 52, 255}), 0);

    std::vector<std::string> lines;
    std::istringstream text(message);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const float lineHeight = 34;
    float y = size.height / 2 + lineHeight * static_cast<float>(lines.size() - 1) / 2;
    for (const std::string& line : lines) {
        if (Label* label = Label::create(line, "Arial", 24)) {
            label->setPosition(size.width / 2, y);
            label->setColor({255, 244, 214});
            addChild(label, 1);
        }
        y -= lineHeight;
    }
    return true;
}

}  // namespace app
