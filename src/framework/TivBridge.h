// The game's door to the application host: the advertising banner, leaving the game and the list
// of other games. Every call is written to the trace; a host that acts on a call installs a handler.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace korvanel {

class TivBridge {
public:
    // What the host does with a call: its method name ("CPP_showBanner", ...) and the int argument
    // (0 for the calls that take none). Without a handler a call is only traced.
    using HostHandler = std::function<void(const std::string& method, int argument)>;
    static void setHostHandler(HostHandler handler);
    // Whether the host has a store to show other games in. The desktop and the browser have none
    // (the default): their "More" buttons open the game's own About panel instead of calling showMore.
    static void setHostHasStore(bool hasStore);
    static bool hostHasStore();

    // What the host's services are told once at start-up. The game only passes them on: the
    // identifiers are the host's own, opaque here.
    struct Settings {
        std::string productId;
        std::string serviceEndpoint;
        std::array<std::string, 3> appListEndpoints;
        std::vector<std::string> identifiers;
    };
    static void init(const Settings& settings);
    // The product the bridge was started for, "" before init.
    static const std::string& productId();
    static void startBanner();
    static void showBanner();
    static void hideBanner();
    static void resetBannerPosition(int position);
    // The host closes the application (or asks the player); the game keeps running until it acts.
    static void exit(int option);
    static void showMore();
    // Advertising of the host; the desktop shows nothing for them.
    static void showOfferWall();
    static void showCrossPromotion();

private:
    static void call(const char* method, int argument);
};

}  // namespace korvanel
