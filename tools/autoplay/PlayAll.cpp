// Playing every map in worker processes, searching each strategy's headroom, and writing the report.
#include "PlayAll.h"

#include "AutoplayOptions.h"
#include "BattleSession.h"
#include "BattleTally.h"
#include "CurvePicture.h"
#include "HealthOverlay.h"
#include "KindWorth.h"
#include "WorkerProcess.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace autoplay {

namespace {

// The names in a line's `key` object ("turrets":{"gourd":2}) or list ("offered":["gourd"]).
std::vector<std::string> namesIn(const std::string& line, const std::string& key, char open, char close)
{
    // Works on the raw text, with no JSON parser: the names are the quoted strings between the
    // key's opening bracket and the first closing one after it, so the value must hold no nested
    // brackets. A line without the key gives an empty list.
    std::vector<std::string> kinds;
    const std::string head = "\"" + key + "\":" + open;
    const std::size_t start = line.find(head);
    if (start == std::string::npos) return kinds;
    const std::size_t end = line.find(close, start);
    std::size_t at = start + head.size();
    while (at < end) {
        const std::size_t quote = line.find('"', at);
        if (quote == std::string::npos || quote >= end) break;
        const std::size_t closing = line.find('"', quote + 1);
        kinds.push_back(line.substr(quote + 1, closing - quote - 1));
        // Going on from the next comma skips the count after an object's name: in
        // {"gourd":2,"melon":1} the search goes from the end of "gourd" past :2 to the comma, then
        // to "melon". A comma beyond the closing bracket ends the loop.
        at = line.find(',', closing);
        if (at == std::string::npos) break;
    }
    return kinds;
}

std::string factorText(double factor)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", factor);
    return text;
}

// The line with the health factor its battle was played at.
std::string withFactor(std::string line, double factor)
{
    // The field goes in just before the closing brace, so that brace must be the line's last
    // character; a line that ends otherwise comes back unchanged.
    if (!line.empty() && line.back() == '}') line.insert(line.size() - 1, ",\"health_factor\":" + factorText(factor));
    return line;
}

bool isShippedHealth(const std::string& line)
{
    // A line without the field counts as shipped health, which is how idle's battles are kept. The
    // written value is a rounded decimal, so it is compared with 1 within a small tolerance.
    return line.find("\"health_factor\":") == std::string::npos || std::fabs(traceDecimal(line, "health_factor") - 1) < 1e-6;
}

}  // namespace

// Rounds up: 10 seeds need 9 wins, 5 need 5 (4.5 rounded up). The tiny subtraction keeps a product
// that lands just above a whole number from being rounded up to one win more.
int winsToHold(int seeds) { return static_cast<int>(std::ceil(kHoldingShare * seeds - 1e-9)); }

// Gives a pointer into `rows`, good only until `rows` changes, or nullptr when the strategy has no
// row on this map.
const StrategyRow* MapSummary::row(const std::string& strategy) const
{
    for (const StrategyRow& r : rows)
        if (r.strategy == strategy) return &r;
    return nullptr;
}

// Collects everything by theme and map first and works out the medians and kind lists at the end,
// because a map's lines may come in any order, mixed with those of other maps.
std::vector<MapSummary> summarize(const std::vector<std::string>& lines)
{
    // The keys are (theme, map) pairs in ordered maps, which is what puts the result in theme and
    // map order and the rows in strategy name order.
    std::map<std::pair<int, int>, MapSummary> maps;
    std::map<std::pair<int, int>, std::map<std::string, StrategyRow>> rows;
    std::map<std::pair<int, int>, std::map<std::string, std::vector<int>>> crops;
    std::map<std::pair<int, int>, std::map<std::string, std::set<std::string>>> kinds;
    for (const std::string& line : lines) {
        const int theme = static_cast<int>(traceNumber(line, "theme")),
                  map = static_cast<int>(traceNumber(line, "map"));
        if (theme <= 0 || map <= 0) continue;
        const std::pair<int, int> key{theme, map};
        MapSummary& summary = maps[key];
        summary.theme = theme;
        summary.map = map;
        const std::string strategy = traceText(line, "strategy"), outcome = traceText(line, "outcome");
        // A headroom line has no outcome, so it must be dealt with before the outcome check below,
        // which would list it as a failure.
        if (line.find("\"headroom\":") != std::string::npos) {
            StrategyRow& row = rows[key][strategy];
            row.strategy = strategy;
            row.headroom = traceDecimal(line, "headroom");
            continue;
        }
        // This comes before the health check on purpose of order: a battle that did not end is
        // listed at whatever health it was played, and it makes playAllMaps return 1.
        if (outcome != "won" && outcome != "lost")
            summary.failures.push_back(strategy + " seed " + std::to_string(traceNumber(line, "seed")) + ": " +
                                       (traceText(line, "error").empty() ? outcome : traceText(line, "error")));
        if (!isShippedHealth(line)) continue;
        summary.waves = std::max(summary.waves, static_cast<int>(traceNumber(line, "waves")));
        // Taken from the first line that names any kinds; later lines are not merged in.
        if (summary.kindsOffered.empty()) summary.kindsOffered = namesIn(line, "offered", '[', ']');
        const bool won = outcome == "won";
        if (strategy == "idle") {
            summary.idlePlayed = true;
            summary.idleLost = outcome == "lost";
            summary.idleWave = static_cast<int>(traceNumber(line, "wave"));
            continue;
        }
        StrategyRow& row = rows[key][strategy];
        // An empty name means that this battle has just made the row, so its headroom is marked as
        // not searched. A headroom line overwrites the mark later, and one that came earlier has
        // already set the name, so its value stays.
        if (row.strategy.empty()) row.headroom = -1;
        row.strategy = strategy;
        ++row.played;
        row.wins += won ? 1 : 0;
        // One entry per battle, with 0 for a loss or a crash, so the least and the median crop
        // cover all battles played and not just the wins.
        crops[key][strategy].push_back(won ? static_cast<int>(traceNumber(line, "crop_health")) : 0);
        // The coins are worked out from the battle's totals: 300 at the start, 900 earned, 50
        // refunded and 1100 spent leave 150.
        const long long left = traceNumber(line, "coins_start") + traceNumber(line, "coins_earned") +
                               traceNumber(line, "coins_refunded") - traceNumber(line, "coins_spent");
        row.mostCoinsLeft = std::max(row.mostCoinsLeft, static_cast<int>(left));
        for (const std::string& kind : namesIn(line, "turrets", '{', '}')) kinds[key][strategy].insert(kind);
    }
    std::vector<MapSummary> out;
    for (auto& [key, summary] : maps) {
        // A map with nothing but idle's battle has no rows yet; the lookup then makes an empty
        // set, and the summary still goes out with its idle result.
        for (auto& [name, row] : rows[key]) {
            std::vector<int>& kept = crops[key][name];
            std::sort(kept.begin(), kept.end());
            if (!kept.empty()) {
                row.leastCrop = kept.front();
                // With an even count this is the upper of the two middle values: 0, 4, 10, 12
                // gives 10.
                row.medianCrop = kept[kept.size() / 2];
            }
            // The set has already dropped duplicates and sorted the names.
            row.kindsBuilt.assign(kinds[key][name].begin(), kinds[key][name].end());
            summary.rows.push_back(row);
        }
        out.push_back(summary);
    }
    return out;
}

// Builds the table text and gathers the faults on the way, so that they can be listed together
// below the rows.
std::string reportTable(const std::vector<MapSummary>& maps)
{
    std::ostringstream table;
    table << "map    kind        strategy  wins     least crop  median crop  headroom  coins left  idle          "
             "kinds built\n";
    std::vector<std::string> faults;
    for (const MapSummary& m : maps) {
        const bool collection = m.map >= kFirstCollectionMap;
        char idle[32];
        std::snprintf(idle, sizeof idle, "%s %d/%d", m.idleLost ? "lost" : "WON ", m.idleWave, m.waves);
        const std::string name = std::to_string(m.theme) + "-" + std::to_string(m.map);
        for (const StrategyRow& r : m.rows) {
            char headroom[16];
            // The four forms: -1 prints "-", 0 prints "<0.25", 1.5 prints "x1.50", and 8 prints
            // ">=8.00" because the search stops there and the true limit may be higher.
            if (r.headroom < 0)
                std::snprintf(headroom, sizeof headroom, "-");
            else if (r.headroom == 0)
                std::snprintf(headroom, sizeof headroom, "<%.2f", kLeastFactor);
            else
                std::snprintf(headroom, sizeof headroom, "%s%.2f", r.headroom >= kMostFactor ? ">=" : "x", r.headroom);
            char wins[16];
            std::snprintf(wins, sizeof wins, "%d/%d", r.wins, r.played);
            char row[256];
            // The fixed columns go through a bounded buffer; the list of kinds has no fixed length
            // and is streamed after it.
            std::snprintf(row, sizeof row, "%-6s %-11s %-9s %-8s %-11d %-12d %-9s %-11d %-13s ", name.c_str(),
                          collection ? "collection" : "", r.strategy.c_str(), wins, r.leastCrop, r.medianCrop,
                          headroom, r.mostCoinsLeft, m.idlePlayed ? idle : "-");
            table << row;
            for (std::size_t i = 0; i < r.kindsBuilt.size(); ++i) table << (i ? "," : "") << r.kindsBuilt[i];
            table << "\n";
            // A row made by a headroom line alone has no battles and is not judged. With 10
            // played, 8 wins are a fault and 9 are not.
            if (r.played > 0 && r.wins < winsToHold(r.played))
                faults.push_back(name + ": " + r.strategy + " won " + wins + ", under 90 %");
            if (r.strategy == "greedy" && r.mostCoinsLeft > kMostCoinsLeft)
                faults.push_back(name + ": greedy left " + std::to_string(r.mostCoinsLeft) + " coins unspent, over " +
                                 std::to_string(kMostCoinsLeft));
        }
        // Idle may win the first two maps of theme 1 without a fault.
        if (m.idlePlayed && !m.idleLost && !(m.theme == 1 && m.map < 3)) faults.push_back(name + ": idle won");
        for (const std::string& failure : m.failures) faults.push_back(name + ": " + failure);
    }
    // Every kind the maps of a theme offer is built by greedy on one of them at least.
    std::map<int, std::set<std::string>> offered, built;
    for (const MapSummary& m : maps) {
        offered[m.theme].insert(m.kindsOffered.begin(), m.kindsOffered.end());
        if (const StrategyRow* greedy = m.row("greedy"))
            built[m.theme].insert(greedy->kindsBuilt.begin(), greedy->kindsBuilt.end());
    }
    // Kinds are compared over a whole theme, so a kind that greedy passes over on one map is fine
    // if it is built on another. A theme where greedy built nothing, for instance because it was
    // not among the strategies, is left out; otherwise each kind offered there would be a fault.
    for (const auto& [theme, kinds] : offered)
        for (const std::string& kind : kinds)
            if (!built[theme].empty() && !built[theme].count(kind))
                faults.push_back("theme " + std::to_string(theme) + ": greedy built no " + kind + " on any map");
    table << "\n" << (faults.empty() ? "no faults\n" : "faults:\n");
    for (const std::string& fault : faults) table << "  " << fault << "\n";
    return table.str();
}

// Relies on `holds` being monotone: a factor above a lost one is taken as lost, one below a held
// one as held, and neither is tried.
double searchHeadroom(const std::function<bool(double)>& holds)
{
    // Zero means that the bound is not found yet; the loops below run until the missing one is
    // set.
    double held = 0, lost = 0;
    if (holds(1.0)) {
        held = 1;
        // Tries 2, 4 and 8. Each held factor raises the lower bound, and the first lost one sets
        // the upper bound and ends the loop.
        for (double factor = 2; factor <= kMostFactor && lost == 0; factor *= 2) (holds(factor) ? held : lost) = factor;
        if (lost == 0) return held;
    } else {
        lost = 1;
        // Tries 0.5 and 0.25, each loss lowering the upper bound. From here on both bounds are
        // above zero, which the division below needs.
        for (double factor = 0.5; factor >= kLeastFactor && held == 0; factor /= 2) (holds(factor) ? held : lost) = factor;
        if (held == 0) return 0;
    }
    // The bounds start a factor of 2 apart, and each try at their geometric mean takes the square
    // root of that ratio: 2, 1.414, 1.189, 1.091, so three tries are enough. With a true limit of
    // 1.5, 1.414 is held, 1.682 and 1.542 are lost, and 1.414 is returned.
    while (lost / held > kFactorPrecision) {
        const double middle = std::sqrt(held * lost);
        (holds(middle) ? held : lost) = middle;
    }
    // The lower bound is a factor that was really held, never an estimate between the two.
    return held;
}

// Passes on the frame limit, the props switch and the asset layers, so a worker plays under the
// same options as this process. Paths go through shellQuoted; an empty overlay means the shipped
// health.
std::string battleCommand(const AutoplayOptions& options, const std::string& program, int theme, int map,
                          const std::string& strategy, long seed, const std::string& overlay)
{
    std::string command = shellQuoted(program) + " --theme " + std::to_string(theme) + " --level " + std::to_string(map) +
                          " --strategy " + strategy + " --seed " + std::to_string(seed) + " --frame-limit " +
                          std::to_string(options.run.frameLimit);
    if (options.run.withoutProps) command += " --no-props";
    if (!overlay.empty()) command += " --assets " + shellQuoted(overlay);
    for (const std::string& layer : options.assets) command += " --assets " + shellQuoted(layer);
    return command + " 2>/dev/null";
}

std::string runBattleProcess(const std::string& command, int theme, int map, const std::string& strategy, long seed)
{
    // Trailing line ends have to go: withFactor looks for the brace as the last character, and the
    // report holds one line per battle.
    std::string output = commandOutput(command);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    if (output.empty() || output.front() != '{')
        output = "{\"theme\":" + std::to_string(theme) + ",\"map\":" + std::to_string(map) + ",\"strategy\":\"" +
                 strategy + "\",\"seed\":" + std::to_string(seed) +
                 ",\"outcome\":\"crashed\",\"error\":\"the battle's process ended without a report\"}";
    return output;
}

// The worker threads mostly wait on the battles' processes. They share the task list, which no
// longer changes once they start, and the result lines; the reports are made from those lines
// after the last thread has ended.
int playAllMaps(const AutoplayOptions& options, const std::string& program)
{
    // One task per map and strategy (its headroom search, seed after seed), and idle's battle.
    struct Task {
        int theme, map;
        std::string strategy;
    };
    std::vector<Task> tasks;
    for (int theme = 1; theme <= kThemes; ++theme)
        for (int map = 1; map <= kMapsPerTheme; ++map) {
            // Idle is skipped here and added once per map below, so it is played whether it was
            // asked for or not, and never twice.
            for (const std::string& strategy : options.strategies)
                if (strategy != "idle") tasks.push_back({theme, map, strategy});
            tasks.push_back({theme, map, "idle"});
        }
    // The hardest maps take longest: they go first, so that the last workers do not wait on one.
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return a.map > b.map; });

    std::error_code failure;
    std::filesystem::create_directories(options.outDir, failure);
    const std::string dir = options.outDir + "/";
    // Set for this process before any thread starts; the battles' processes get their layers on
    // the command line instead.
    BattleSession::useAssets(assetLayers(options));

    std::vector<std::string> lines;
    // Each worker draws its next index from this counter in one atomic step, so no task is taken
    // twice.
    std::atomic<std::size_t> next{0};
    // Guards the lines, the counter and the writing of overlays. It is not recursive, so `keep`
    // must not be called while it is held.
    std::mutex guard;
    std::size_t battles = 0;
    const auto keep = [&](const std::string& line) {
        std::lock_guard<std::mutex> lock(guard);
        // Lines land in the order in which battles end, so the order in report.jsonl can differ
        // from run to run.
        lines.push_back(line);
        if (++battles % 100 == 0) std::fprintf(stderr, "%zu battles\n", battles);
    };
    const auto work = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            const Task& task = tasks[i];
            // One battle at the shipped health with seed 1, and no headroom search.
            if (task.strategy == "idle") {
                keep(runBattleProcess(battleCommand(options, program, task.theme, task.map, "idle", 1), task.theme,
                                      task.map, "idle", 1));
                continue;
            }
            // Plays one factor for this task and says whether enough seeds were won;
            // searchHeadroom calls it once for each factor it tries.
            const auto holds = [&](double factor) {
                std::string overlay;
                // The exact comparison works because searchHeadroom passes the literal 1.0, and
                // its later factors lie strictly to one side of it.
                if (factor != 1.0) {
                    // One directory per factor with a file per map, so strategies that try the
                    // same factor on a map share the file.
                    overlay = dir + "health/" + factorText(factor);
                    std::string error;
                    bool written = false;
                    {
                        // Each overlay file is written once, whichever worker needs it first.
                        std::lock_guard<std::mutex> lock(guard);
                        // The lock spans both the test and the writing, so no worker can find a
                        // half-written file and start a battle on it.
                        written = std::filesystem::exists(overlay + "/" + healthFileName(task.theme, task.map)) ||
                                  writeHealthOverlay(overlay, task.theme, task.map, factor, error);
                    }
                    // Without its overlay the factor counts as not held, and no battle is played
                    // for it.
                    if (!written) {
                        std::fprintf(stderr, "vantrobel-autoplay: %s\n", error.c_str());
                        return false;
                    }
                }
                // At the shipped health every seed plays (the table's win rate and crops); at
                // another, only until the outcome is sure.
                const int seeds = static_cast<int>(options.seeds.size()), needed = winsToHold(seeds);
                int wins = 0, losses = 0;
                for (long seed : options.seeds) {
                    // With 10 seeds and 9 wins needed, the ninth win settles it, and so does the
                    // second loss, since 9 wins are then out of reach.
                    if (factor != 1.0 && (wins >= needed || losses > seeds - needed)) break;
                    const std::string line = runBattleProcess(
                        battleCommand(options, program, task.theme, task.map, task.strategy, seed, overlay),
                        task.theme, task.map, task.strategy, seed);
                    (traceText(line, "outcome") == "won" ? wins : losses) += 1;
                    keep(withFactor(line, factor));
                }
                return wins >= needed;
            };
            const double headroom = searchHeadroom(holds);
            keep("{\"theme\":" + std::to_string(task.theme) + ",\"map\":" + std::to_string(task.map) +
                 ",\"strategy\":\"" + task.strategy + "\",\"headroom\":" + factorText(headroom) + "}");
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < options.jobs; ++j) workers.emplace_back(work);
    // After the joins the lines and the counter are read without the lock.
    for (std::thread& worker : workers) worker.join();

    std::ofstream jsonl(dir + "report.jsonl");
    for (const std::string& line : lines) jsonl << line << "\n";
    const std::vector<MapSummary> maps = summarize(lines);
    const std::string table = reportTable(maps);
    std::ofstream(dir + "report.txt") << table;
    const std::string kinds = kindWorthTable(kindWorth(lines));
    std::ofstream(dir + "kinds.txt") << kinds;
    std::string pictureError;
    // A picture that cannot be drawn is only reported; it does not change the result.
    if (!drawDifficultyCurve(maps, dir + "curve.png", pictureError))
        std::fprintf(stderr, "vantrobel-autoplay: %s\n", pictureError.c_str());
    std::fputs(table.c_str(), stdout);
    std::fputs(kinds.c_str(), stdout);
    std::printf("report: %sreport.jsonl, %sreport.txt, %skinds.txt, %scurve.png (%zu battles)\n", dir.c_str(),
                dir.c_str(), dir.c_str(), dir.c_str(), battles);
    bool allEnded = true;
    // Only battles that did not end make the result 1. Faults in the table, such as too few wins,
    // leave it at 0.
    for (const MapSummary& m : maps) allEnded = allEnded && m.failures.empty();
    return allEnded ? 0 : 1;
}

}  // namespace autoplay
