// Every shipped map played by greedy on three seeds and by idle, several battles at once (each in
// a process of its own), and the report: the battles' JSON lines, a table per map and the
// difficulty curve drawn.
#pragma once

#include <string>
#include <vector>

namespace autoplay {

struct AutoplayOptions;

inline constexpr int kThemes = 4;
inline constexpr int kMapsPerTheme = 20;
// Maps 16 to 20 of each theme are its collection maps.
inline constexpr int kFirstCollectionMap = 16;
inline constexpr long kGreedySeeds[] = {1, 2, 3};

// One map's battles, read back from their JSON lines.
struct MapSummary {
    int theme = 0, map = 0;
    int greedyWins = 0, greedyPlayed = 0;
    int greedyLeastCrop = 10;  // the least crop health a greedy battle kept (0 when it lost)
    double greedyMeanCrop = 0;
    bool idleLost = false;
    int idleWave = 0, waves = 0;
    std::vector<std::string> kindsBuilt;  // by greedy, any seed
    std::vector<std::string> kindsOffered;
    std::vector<std::string> failures;  // battles that did not end
};

// The summaries of every map that has a line in `lines`, in theme and map order.
std::vector<MapSummary> summarize(const std::vector<std::string>& lines);
// The report's table, one row per map, with the faults it shows at the end.
std::string reportTable(const std::vector<MapSummary>& maps);

// Plays them all (`program` is this program, run once per battle); 0 when every battle ended.
int playAllMaps(const AutoplayOptions& options, const std::string& program);

}  // namespace autoplay
