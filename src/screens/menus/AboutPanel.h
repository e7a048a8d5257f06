// The game's own page about itself, where the host has no store to show other games in: the
// name, the version, the licence, the credits and a line on how the game was made, with Done.
#pragma once

#include "screens/menus/PanelLayer.h"

#include <functional>
#include <string>

class AboutPanel : public PanelLayer {
public:
    static AboutPanel* create(Closed onClosed);
    using PanelLayer::init;
    bool init(Closed onClosed);
    void onEnter() override;

    // The version the page names: the game's own.
    static std::string version();
};

namespace menus {

// What a "More" button does: with a store on the host, its list of other games; without one, it
// hands a new about page to `open`, which shows it unless a panel is open already.
void showMoreOrAbout(const std::function<bool(PanelLayer*)>& open);
// The picture a "More" button shows: `storeFile` where the host has a store, else `aboutFile`.
std::string moreButtonFile(const std::string& storeFile, const std::string& aboutFile);

}  // namespace menus
