// Start points by name, as the host's --start gives them.
#include "app/StartPoint.h"

#include "app/WholeNumber.h"

namespace app {

std::optional<StartPoint> parseStartPoint(const std::string& text)
{
    using Screen = StartPoint::Screen;
    static const std::pair<const char*, Screen> screens[] = {
        {"loading", Screen::LOADING}, {"menu", Screen::MENU}, {"themes", Screen::THEMES},       {"maps", Screen::MAPS},
        {"help", Screen::HELP},       {"shop", Screen::SHOP}, {"shop:sell", Screen::SELL_SHOP},
    };
    for (const auto& [name, screen] : screens)
        if (text == name) return StartPoint{screen, 0, 0};
    const std::string prefix = "battle:";
    if (text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string rest = text.substr(prefix.size());
    auto dash = rest.find('-');
    if (dash == std::string::npos) return std::nullopt;
    auto theme = parseWholeNumber(rest.substr(0, dash));
    auto level = parseWholeNumber(rest.substr(dash + 1));
    if (!theme || !level || *theme < 1 || *theme > 8 || *level < 1 || *level > 99) return std::nullopt;
    return StartPoint{Screen::BATTLE, static_cast<int>(*theme), static_cast<int>(*level)};
}

std::string startPointName(const StartPoint& start)
{
    switch (start.screen) {
    case StartPoint::Screen::LOADING: return "loading";
    case StartPoint::Screen::MENU: return "menu";
    case StartPoint::Screen::THEMES: return "themes";
    case StartPoint::Screen::MAPS: return "maps";
    case StartPoint::Screen::HELP: return "help";
    case StartPoint::Screen::SHOP: return "shop";
    case StartPoint::Screen::SELL_SHOP: return "shop:sell";
    case StartPoint::Screen::BATTLE: return "battle:" + std::to_string(start.theme) + "-" + std::to_string(start.level);
    }
    return "loading";
}

}  // namespace app
