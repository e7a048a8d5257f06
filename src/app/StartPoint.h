// Where a run of the game starts: the loading screen, as a player's does, or straight at a screen.
#pragma once

#include <optional>
#include <string>

namespace app {

struct StartPoint {
    // SHOP: the main menu with the prop shop open over it; SELL_SHOP: with the sell shop.
    enum class Screen { LOADING, MENU, THEMES, MAPS, HELP, SHOP, SELL_SHOP, BATTLE };
    Screen screen = Screen::LOADING;
    int theme = 0;  // for BATTLE
    int level = 0;
};

// "loading", "menu", "themes", "maps", "help", "shop", "shop:sell" or "battle:T-L"; nothing for
// anything else.
std::optional<StartPoint> parseStartPoint(const std::string& text);
std::string startPointName(const StartPoint& start);

}  // namespace app
