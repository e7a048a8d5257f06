// Playing the game through in one save, and the table of attempts.
#include "Campaign.h"

#include "AutoplayOptions.h"
#include "BattleRun.h"
#include "BattleSession.h"
#include "BattleTally.h"
#include "PlayAll.h"
#include "ScratchFolder.h"
#include "WorkerProcess.h"

#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "data/ShopLedger.h"
#include "framework/TivUserDefaultManager.h"
#include "screens/menus/LayerMapSelect.h"
#include "screens/shop/LayerShoppingItem.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace autoplay {

namespace {

// The shop's props in its order, as the store counts them.
constexpr PropKind kShopOrder[5] = {PropKind::BLOOD, PropKind::ATTACK_SPEED, PropKind::FREEZE, PropKind::TORNADO,
                                    PropKind::BOMB};

// Fetched anew on each call: opening and closing a save purge the shared manager, so a reference
// must not be kept across them.
korvanel::TivUserDefaultManager& store() { return *korvanel::TivUserDefaultManager::sharedTivUserDefaultManager(); }

// The theme's collection maps still shut, and whether `map` is one of them.
int shutCollectionMaps(const GameGlobal& global, int theme)
{
    // The collection maps are the last of the theme: with 15 maps, 3 of them collection maps, the
    // loop runs over 13, 14 and 15. isPassLevel takes no theme, so the caller must have made
    // `theme` the current one.
    const int maps = global.getCurrentThemeLevelNums(theme);
    int shut = 0;
    for (int map = maps - global.getCollectionMaps(theme) + 1; map <= maps; ++map) shut += global.isPassLevel(map) ? 0 : 1;
    return shut;
}

// What the map select does before the battle: true when the map is open, after buying it when it
// is the collection map next in line and the gold is there.
bool openMap(int theme, int map, bool& bought)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    bought = false;
    if (!global.isPassTheme(theme)) return false;
    // The level calls below that take no theme work on the current one, so this must come before
    // them.
    global.setCurrentTheme(theme);
    if (global.isPassLevel(map)) return true;
    // The first collection map's number. A shut map below it cannot be bought and opens only
    // through play.
    const int firstCollection = global.getCurrentThemeLevelNums() - global.getCollectionMaps(theme) + 1;
    const int gold = store().getCurrentGold(false);
    // Collection maps are bought in order: the map before must be open already, and the gold must
    // cover the whole price.
    if (map < firstCollection || !global.isPassLevel(map - 1) || gold < LayerMapSelect::kCollectionMapPrice)
        return false;
    store().setCurrentGold(gold - LayerMapSelect::kCollectionMapPrice);
    global.unlockCollectionLevel(map);
    global.saveSubjectTxt(true);
    // Asked back from the progress rather than assumed, so the report says "bought" only when the
    // map really is open.
    bought = global.isPassLevel(map);
    return bought;
}

// The shop after a win, by the campaign's rule; the names of what it bought.
std::string shop(int theme)
{
    // Needs an open save, since gold, progress and prop stock are all read from it and written to
    // it.
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setCurrentTheme(theme);
    int prices[5], held[5];
    for (int i = 0; i < 5; ++i) {
        // One index serves three tables: kProps[i] and kShopOrder[i] must mean the same prop, or a
        // prop would be bought at another's price.
        prices[i] = LayerShoppingItem::kProps[i].price;
        held[i] = PropInventory::sharedPropInventory()->getNumber(kShopOrder[i]);
    }
    std::string bought;
    // Gold is read again on each turn, as every purchase lowers it. A bought kind is no longer at
    // zero in `held` and is not picked again, so the loop buys at most one of each of the five
    // kinds and ends.
    for (;;) {
        const int pick = campaignPropToBuy(store().getCurrentGold(false), shutCollectionMaps(global, theme),
                                           LayerMapSelect::kCollectionMapPrice, held, prices);
        // A purchase the ledger does not complete ends the shopping; trying again would pick the
        // same prop for ever.
        if (pick < 0 || ShopLedger::buyProp(kShopOrder[pick], prices[pick]) != ShopLedger::Outcome::DONE) break;
        ++held[pick];
        bought += (bought.empty() ? "" : ",") + std::string(LayerShoppingItem::kProps[pick].name);
    }
    return bought;
}

}  // namespace

int campaignPropToBuy(int gold, int mapsToBuy, int mapPrice, const int (&held)[5], const int (&prices)[5])
{
    // Gold for the theme's shut collection maps is set aside first. With 1000 gold, 2 maps to buy
    // and a map price of 300, 400 is spare: a prop at 400 can be bought, one at 401 cannot. When
    // the maps need more than there is, `spare` is negative and nothing is picked.
    const int spare = gold - mapsToBuy * mapPrice;
    // The first prop in shop order that is out of stock and affordable wins, not the cheapest. A
    // price of 0 or less is never picked.
    for (int i = 0; i < 5; ++i)
        if (held[i] == 0 && prices[i] > 0 && prices[i] <= spare) return i;
    return -1;
}

// Plays the maps in order in one scratch folder, so that gold, props and progress carry from
// battle to battle. Returns 0 only when every map was won, and 1 as soon as a map is shut or not
// won.
int playOneCampaign(const AutoplayOptions& options, long seed)
{
    std::string error;
    const std::string scratch = makeScratchFolder(error);
    if (scratch.empty()) {
        std::fprintf(stderr, "vantrobel-autoplay: %s\n", error.c_str());
        return 1;
    }
    BattleSession::useAssets(assetLayers(options));
    // Used only between battles, to buy maps and props. Director, store and trace are shared by
    // the whole process, so it is closed again before playBattle runs on the same folder.
    BattleSession save;
    for (int theme = 1; theme <= kThemes; ++theme)
        for (int map = 1; map <= kMapsPerTheme; ++map) {
            save.openSave(seed, scratch);
            bool bought = false;
            const bool open = openMap(theme, map, bought);
            // Read after openMap, so the price of a map just bought is already gone from it.
            const int goldBefore = store().getCurrentGold(false);
            save.close();
            // The JSON object is left open here; each of the two prints below adds its own fields
            // and the closing brace.
            std::string line = "{\"campaign_seed\":" + std::to_string(seed) + ",\"theme\":" + std::to_string(theme) +
                               ",\"map\":" + std::to_string(map) + ",\"strategy\":\"" + options.run.strategy + "\"";
            if (!open) {
                // Shut for want of gold or of the map before: the campaign ends here.
                std::printf("%s,\"outcome\":\"shut\",\"attempts\":0,\"gold\":%d}\n", line.c_str(), goldBefore);
                // Output into a pipe is buffered, so each line is flushed at once and is not lost
                // if the process ends early.
                std::fflush(stdout);
                return 1;
            }
            RunResult result;
            int attempts = 0;
            // Only a lost battle is tried again. A win ends the loop, and so does a run that could
            // not start or ran out of frames.
            while (attempts < kCampaignAttempts) {
                RunSettings settings = options.run;
                settings.theme = theme;
                settings.level = map;
                // Each attempt draws differently but can be repeated: campaign seed 7 plays its
                // attempts with 7, 8, 9 and so on.
                settings.seed = seed + attempts;
                // The gold is paid by the dialog after the battle's end; without playing on to it,
                // the shop and the next collection map would lack that gold.
                settings.settle = true;
                ++attempts;
                result = playBattle(settings, scratch);
                if (!result.finished() || result.tally.outcome == BattleTally::Outcome::WON) break;
            }
            const bool won = result.finished() && result.tally.outcome == BattleTally::Outcome::WON;
            std::string props;
            int gold = 0;
            save.openSave(seed, scratch);
            // Shopping comes only after a win, and a campaign without props buys none. The save is
            // open here because playBattle has finished with the folder.
            if (won && !options.run.withoutProps) props = shop(theme);
            gold = store().getCurrentGold(false);
            save.close();
            std::printf("%s,\"outcome\":\"%s\",\"attempts\":%d,\"crop_health\":%d,\"bought_map\":%s,\"gold_won\":%d,"
                        "\"props_bought\":\"%s\",\"gold\":%d}\n",
                        line.c_str(), result.finished() ? outcomeName(result.tally.outcome) : "error", attempts,
                        result.tally.cropHealth, bought ? "true" : "false", result.tally.goldWon, props.c_str(), gold);
            std::fflush(stdout);
            if (!won) return 1;
        }
    return 0;
}

// Plays each seed in a child process, since a campaign's director, store and trace belong to a
// whole process and two campaigns cannot share one. The threads here only start children and wait
// for their output.
int playCampaigns(const AutoplayOptions& options, const std::string& program)
{
    // One slot per seed: each worker writes only the slots it has drawn, so no lock is needed, and
    // the report follows the order of the seeds, not the order in which they finish.
    std::vector<std::string> outputs(options.seeds.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic counter hands out each index once. With two workers and three seeds,
        // whichever finishes first takes the third.
        for (std::size_t i = next++; i < options.seeds.size(); i = next++) {
            // The child gets every setting that shapes its play; the output folder and the number
            // of jobs stay with this process.
            std::string command = shellQuoted(program) + " --campaign-seed " + std::to_string(options.seeds[i]) +
                                  " --strategy " + options.run.strategy + " --frame-limit " +
                                  std::to_string(options.run.frameLimit);
            if (options.run.withoutProps) command += " --no-props";
            for (const std::string& layer : options.assets) command += " --assets " + shellQuoted(layer);
            command += " 2>/dev/null";
            outputs[i] = commandOutput(command);
            // Progress goes to stderr, so that stdout carries only the table and the report line.
            std::fprintf(stderr, "campaign seed %ld done\n", options.seeds[i]);
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < options.jobs; ++j) workers.emplace_back(work);
    // The workers hold references to `next` and `outputs`, so all must have ended before the
    // outputs are read.
    for (std::thread& worker : workers) worker.join();

    std::vector<std::string> lines;
    for (const std::string& output : outputs) {
        std::istringstream in(output);
        // Only lines that open a JSON object are reports; anything else a child prints is dropped.
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.front() == '{') lines.push_back(line);
    }
    std::error_code failure;
    std::filesystem::create_directories(options.outDir, failure);
    const std::string dir = options.outDir + "/";
    std::ofstream jsonl(dir + "campaign.jsonl");
    for (const std::string& line : lines) jsonl << line << "\n";
    const std::string table = campaignTable(lines, options.seeds);
    std::ofstream(dir + "campaign.txt") << table;
    std::fputs(table.c_str(), stdout);
    std::printf("report: %scampaign.jsonl, %scampaign.txt\n", dir.c_str(), dir.c_str());
    // The exit status is read from the table's own text, so this heading must stay the same as the
    // one campaignTable writes.
    return table.find("\nfaults:\n") == std::string::npos ? 0 : 1;
}

std::string campaignTable(const std::vector<std::string>& lines, const std::vector<long>& campaignSeeds)
{
    // attempts by map, then by seed; 0 for a map the campaign did not reach.
    std::map<std::pair<int, int>, std::map<long, std::string>> cells;
    // Per seed: whether the campaign stopped at a map it reported, and the last map it won.
    std::map<long, bool> seeds;
    std::map<long, std::pair<int, int>> lastWon;
    // Every seed asked for gets an entry before any line is read, so a campaign that printed
    // nothing still has its column and its fault.
    for (long seed : campaignSeeds) seeds[seed] = false;
    std::vector<std::string> faults;
    for (const std::string& line : lines) {
        const long seed = static_cast<long>(traceNumber(line, "campaign_seed"));
        const int theme = static_cast<int>(traceNumber(line, "theme")), map = static_cast<int>(traceNumber(line, "map"));
        const std::string outcome = traceText(line, "outcome");
        const long long attempts = traceNumber(line, "attempts");
        // Once set, the mark stays, whatever order the lines come in.
        seeds[seed] = seeds[seed] || outcome != "won";
        // A seed's first lookup gives 0-0, which is below any map. Pairs compare by theme first,
        // so 2-1 counts as later than 1-9.
        if (outcome == "won") lastWon[seed] = std::max(lastWon[seed], std::make_pair(theme, map));
        const std::string name = std::to_string(theme) + "-" + std::to_string(map);
        if (outcome == "won") {
            cells[{theme, map}][seed] = std::to_string(attempts);
        } else {
            // X stands for every outcome other than won and shut, an error included; the fault
            // line added below names the outcome itself.
            cells[{theme, map}][seed] = outcome == "shut" ? "S" : "X";
            faults.push_back("seed " + std::to_string(seed) + ": map " + name +
                             (outcome == "shut" ? " stayed shut (gold " + std::to_string(traceNumber(line, "gold")) + ")"
                                                : " " + outcome + " after " + std::to_string(attempts) + " attempts"));
        }
    }
    std::ostringstream table;
    table << "attempts per map and campaign seed (X: lost three times, S: shut, .: not reached)\nmap    most ";
    for (const auto& [seed, _] : seeds) table << " " << seed;
    table << "\n";
    for (int theme = 1; theme <= kThemes; ++theme)
        for (int map = 1; map <= kMapsPerTheme; ++map) {
            const auto found = cells.find({theme, map});
            int most = 0;
            std::string row;
            for (const auto& [seed, _] : seeds) {
                std::string cell = ".";
                if (found != cells.end() && found->second.count(seed)) cell = found->second.at(seed);
                // Only a won map's cell holds a number, and std::stoi would throw on the marks.
                // Cells of 1, 3 and X give a `most` of 3.
                if (cell != "." && cell != "S" && cell != "X") most = std::max(most, std::stoi(cell));
                row += " " + cell;
            }
            char head[32];
            // The padding puts the second column seven characters in, where the heading has
            // "most": "1-3" is filled up to "1-3    ".
            std::snprintf(head, sizeof head, "%d-%-4d %-4d", theme, map, most);
            table << head << row << "\n";
        }
    // A campaign whose process ended before the last map, with no map lost or shut, crashed.
    for (const auto& [seed, stopped] : seeds) {
        const auto won = lastWon.find(seed);
        // A stopped campaign already has its fault from its own line, and one that won the last
        // map is complete. Any other went silent: if its last win was 2-4, the fault says it ended
        // after map 2-4.
        if (stopped || (won != lastWon.end() && won->second == std::make_pair(kThemes, kMapsPerTheme))) continue;
        faults.push_back("seed " + std::to_string(seed) + ": ended " +
                         (won == lastWon.end() ? std::string("before its first map")
                                               : "after map " + std::to_string(won->second.first) + "-" +
                                                     std::to_string(won->second.second)) +
                         " without a report");
    }
    // True only when no seed was asked for and no line came in. There are no faults to list then,
    // and without this check the table would claim that every campaign had won.
    const bool unfinished = seeds.empty();
    table << "\n" << (faults.empty() && !unfinished ? "every campaign won every map\n" : "faults:\n");
    if (unfinished) table << "  no campaign reported\n";
    for (const std::string& fault : faults) table << "  " << fault << "\n";
    return table.str();
}

}  // namespace autoplay
