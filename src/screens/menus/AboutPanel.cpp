// Building the about page, and the choice between it and the host's list of other games.
#include "screens/menus/AboutPanel.h"

#include "framework/TivBridge.h"
#include "platform/base/Ref.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"

#include "GameVersion.h"

using namespace platform;

AboutPanel* AboutPanel::create(Closed onClosed) { return makeAutoreleased<AboutPanel>(std::move(onClosed)); }

std::string AboutPanel::version() { return gameversion::kVersion; }

bool AboutPanel::init(Closed onClosed)
{
    if (!PanelLayer::init(kTouchPriority, std::move(onClosed))) return false;
    addBoard("settings/aboutbg.png");
    const Vec2 c = centre();
    // Each line's middle, down the board under its ribbon; the two long ones may take two lines.
    const struct {
        texts::TextId id;
        float y;
        Color3B colour;
    } lines[] = {{texts::TextId::ABOUT_NAME, 112, {120, 54, 20}},
                 {texts::TextId::ABOUT_VERSION, 72, {90, 60, 30}},
                 {texts::TextId::ABOUT_LICENCE, 38, {90, 60, 30}},
                 {texts::TextId::ABOUT_CREDITS, -4, {90, 60, 30}},
                 {texts::TextId::ABOUT_MAKING, -62, {90, 60, 30}}};
    for (const auto& line : lines) {
        const texts::PlayerText& text = texts::playerText(line.id);
        const std::string shown =
            line.id == texts::TextId::ABOUT_VERSION ? texts::filled(line.id, {version()}) : text.text;
        Label* label = Label::create(shown, texts::kFont, text.fontSize, {text.box.width, 0}, TextHAlignment::CENTER);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(c.x, c.y + line.y);
        label->setColor(line.colour);
        addPart(label, 2);
    }
    addControl(menus::fileButton("settings/closebtn.png", "",
                                 [this](Node*) {
                                     menus::playSelectSound();
                                     close();
                                 }),
               {c.x, c.y - 150});
    fitBoard();
    return true;
}

void AboutPanel::onEnter()
{
    PanelLayer::onEnter();
    // Said once it is shown: a page made while another panel is open is never shown.
    Trace::write(TraceEvent("about-opened").add("version", version()));
}

namespace menus {

void showMoreOrAbout(const std::function<bool(PanelLayer*)>& open)
{
    playSelectSound();
    if (korvanel::TivBridge::hostHasStore()) {
        korvanel::TivBridge::showMore();
        return;
    }
    open(AboutPanel::create(nullptr));
}

std::string moreButtonFile(const std::string& storeFile, const std::string& aboutFile)
{
    return korvanel::TivBridge::hostHasStore() ? storeFile : aboutFile;
}

}  // namespace menus
