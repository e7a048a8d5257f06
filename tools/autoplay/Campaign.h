// The whole game in one save, as a player goes through it: the maps in order from 1-1, a lost map
// played again with the next seed (three attempts at most), the gold of the win dialogs spent on
// the collection maps and, with what is over, on props in the shop.
#pragma once

#include <string>
#include <vector>

namespace autoplay {

struct AutoplayOptions;

inline constexpr int kCampaignAttempts = 3;

// The shop's rule of the campaign, on the gold and the props held. Gold is kept for each of the
// theme's collection maps still shut (`mapsToBuy` of `mapPrice`); what is over buys the first
// prop, in the shop's order (heal, attack speed, freeze, tornado, bomb), of which the save holds
// none and whose price it covers. The index into the shop's order, or -1 for nothing.
int campaignPropToBuy(int gold, int mapsToBuy, int mapPrice, const int (&held)[5], const int (&prices)[5]);

// One campaign in this process, its seed the first attempt's; prints one JSON line per map. 0 when
// every map was won.
int playOneCampaign(const AutoplayOptions& options, long seed);
// A campaign for each of the options' seeds, in worker processes; writes DIR/campaign.jsonl and
// DIR/campaign.txt. 0 when every campaign won every map.
int playCampaigns(const AutoplayOptions& options, const std::string& program);

// The table of attempts per map (one column per campaign seed) from the campaigns' lines, with
// its faults: a map lost three times or left shut, and a campaign of `campaignSeeds` that ended
// before the last map without saying why.
std::string campaignTable(const std::vector<std::string>& lines, const std::vector<long>& campaignSeeds);

}  // namespace autoplay
