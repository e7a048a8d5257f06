// Every shipped map played by each strategy asked for over the seeds, and by idle, several battles
// at once (each in a process of its own); per map and strategy the headroom is searched on enemy
// health scaled in an asset overlay. The report: the battles' JSON lines, a table per map and the
// difficulty curve drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace autoplay {

struct AutoplayOptions;

inline constexpr int kThemes = 4;
inline constexpr int kMapsPerTheme = 20;
// Maps 16 to 20 of each theme are its collection maps.
inline constexpr int kFirstCollectionMap = 16;
// A strategy holds a map at a health factor when it wins this share of the seeds.
inline constexpr double kHoldingShare = 0.9;
// The headroom search: between these factors, until the bounds lie within 10 % (±5 %).
inline constexpr double kLeastFactor = 0.25, kMostFactor = 8.0, kFactorPrecision = 1.1;
// The coins the strong player may end a map with: more says the income outruns what the board can use.
inline constexpr int kMostCoinsLeft = 2000;

// The wins a strategy needs out of `seeds` battles to hold a map.
int winsToHold(int seeds);

// How one strategy did on one map.
struct StrategyRow {
    std::string strategy;
    int wins = 0, played = 0;  // at the shipped health
    int leastCrop = 0, medianCrop = 0;  // crop health kept (0 for a loss)
    double headroom = 0;  // the largest factor found held (0: not even kLeastFactor; -1: not searched)
    int mostCoinsLeft = 0;  // unspent at the end of a battle, the most of the seeds
    std::vector<std::string> kindsBuilt;
};

// One map's battles, read back from their JSON lines.
struct MapSummary {
    int theme = 0, map = 0;
    std::vector<StrategyRow> rows;  // by strategy name
    bool idlePlayed = false, idleLost = false;
    int idleWave = 0, waves = 0;
    std::vector<std::string> kindsOffered;
    std::vector<std::string> failures;  // battles that did not end

    const StrategyRow* row(const std::string& strategy) const;
};

// The summaries of every map that has a line in `lines`, in theme and map order. Lines of battles
// at another health than the shipped one ("health_factor") count only for the headroom, which the
// search writes as lines of their own ({"theme":1,"map":2,"strategy":"human","headroom":1.5}).
std::vector<MapSummary> summarize(const std::vector<std::string>& lines);
// The report's table, one row per map and strategy, with the faults it shows at the end.
std::string reportTable(const std::vector<MapSummary>& maps);

// The largest factor held, found by `holds` (asked once for each factor tried, shipped health
// first): doubled up from 1 or halved down, then bisected in proportion. 0 when even
// kLeastFactor is lost; kMostFactor when that is held.
double searchHeadroom(const std::function<bool(double)>& holds);

// Plays them all (`program` is this program, run once per battle); 0 when every battle ended.
int playAllMaps(const AutoplayOptions& options, const std::string& program);

// The worker's command line for one battle (stderr dropped).
std::string battleCommand(const AutoplayOptions& options, const std::string& program, int theme, int map,
                          const std::string& strategy, long seed, const std::string& overlay = {});
// Runs a worker and gives its JSON line, or a line saying that it crashed.
std::string runBattleProcess(const std::string& command, int theme, int map, const std::string& strategy, long seed);

}  // namespace autoplay
