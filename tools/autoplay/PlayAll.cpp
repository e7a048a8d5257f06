// Playing every map in worker processes and writing the report.
#include "PlayAll.h"

#include "AutoplayOptions.h"
#include "BattleTally.h"
#include "CurvePicture.h"

#include <algorithm>
#include <atomic>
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

// Makes one word of `text` for a POSIX shell. Within single quotes only the quote itself is
// special, so it is written by closing the quotes, adding an escaped quote and opening them again:
// it's becomes 'it'\''s'.
std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The names in a line's `key` object ("turrets":{"gourd":2}) or list ("offered":["gourd"]).
std::vector<std::string> namesIn(const std::string& line, const std::string& key, char open, char close)
{
    std::vector<std::string> kinds;
    // The opening bracket is part of what is looked for, so a field of the same name holding a
    // plain number is not taken for the list.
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
        // Going on from the next comma skips the count after a name: in {"gourd":2} the 2 is never
        // looked at. After the last name the comma found lies beyond the closing bracket, or there
        // is none, and the loop ends.
        at = line.find(',', closing);
        if (at == std::string::npos) break;
    }
    return kinds;
}

}  // namespace

// Folds the battles' report lines into one summary per map. The lines may come in any order for
// greedy, whose results are added up; idle's result is simply set, so the last idle line of a map
// counts.
std::vector<MapSummary> summarize(const std::vector<std::string>& lines)
{
    // Ordered by theme and then map, which gives the table its order and lets the picture find
    // where a theme begins.
    std::map<std::pair<int, int>, MapSummary> maps;
    std::map<std::pair<int, int>, int> greedyCropSum;
    std::map<std::pair<int, int>, std::set<std::string>> kinds;
    for (const std::string& line : lines) {
        const int theme = static_cast<int>(traceNumber(line, "theme")),
                  map = static_cast<int>(traceNumber(line, "map"));
        // An absent field reads as 0, so a line that names no map is left out.
        if (theme <= 0 || map <= 0) continue;
        MapSummary& summary = maps[{theme, map}];
        summary.theme = theme;
        summary.map = map;
        const std::string strategy = traceText(line, "strategy"), outcome = traceText(line, "outcome");
        const int crop = static_cast<int>(traceNumber(line, "crop_health"));
        // The largest number seen is kept, because the line of a battle that crashed carries no
        // waves and reads as 0.
        summary.waves = std::max(summary.waves, static_cast<int>(traceNumber(line, "waves")));
        // A battle that neither won nor lost is a failure, described by its error text, or by its
        // outcome when it has none.
        if (outcome != "won" && outcome != "lost")
            summary.failures.push_back(strategy + " seed " + std::to_string(traceNumber(line, "seed")) + ": " +
                                       (traceText(line, "error").empty() ? outcome : traceText(line, "error")));
        if (strategy == "greedy") {
            // A failed battle counts as played but not won, so it also lowers the crop figures
            // below.
            ++summary.greedyPlayed;
            const bool won = outcome == "won";
            summary.greedyWins += won ? 1 : 0;
            summary.greedyLeastCrop = std::min(summary.greedyLeastCrop, won ? crop : 0);
            // A battle not won adds 0 whatever crop its line gives: seeds that kept 10 and 7 and
            // one that lost make a least of 0 and a mean of 17 / 3, printed as 5.7.
            greedyCropSum[{theme, map}] += won ? crop : 0;
            for (const std::string& kind : namesIn(line, "turrets", '{', '}')) kinds[{theme, map}].insert(kind);
            if (summary.kindsOffered.empty()) summary.kindsOffered = namesIn(line, "offered", '[', ']');
        } else if (strategy == "idle") {
            summary.idleLost = outcome == "lost";
            summary.idleWave = static_cast<int>(traceNumber(line, "wave"));
        }
    }
    std::vector<MapSummary> out;
    for (auto& [key, summary] : maps) {
        if (summary.greedyPlayed > 0)
            summary.greedyMeanCrop = static_cast<double>(greedyCropSum[key]) / summary.greedyPlayed;
        else
            summary.greedyLeastCrop = 0;
        // The set has merged the kinds of the map's greedy battles, so each name comes once and in
        // alphabetical order.
        summary.kindsBuilt.assign(kinds[key].begin(), kinds[key].end());
        out.push_back(summary);
    }
    return out;
}

// One row per map, with the faults gathered on the way and listed under the table, so that a
// reader need not search the rows for them.
std::string reportTable(const std::vector<MapSummary>& maps)
{
    std::ostringstream table;
    table << "map    kind        greedy wins  least crop  mean crop  idle          kinds built by greedy\n";
    std::vector<std::string> faults;
    for (const MapSummary& m : maps) {
        char row[256];
        const bool collection = m.map >= kFirstCollectionMap;
        char idle[32];
        // "WON " carries a space to be as wide as "lost", which keeps the numbers after it in
        // line.
        std::snprintf(idle, sizeof idle, "%s %d/%d", m.idleLost ? "lost" : "WON ", m.idleWave, m.waves);
        // The field widths follow the header's columns above; change the two together.
        std::snprintf(row, sizeof row, "%d-%-4d %-11s %d/%-10d %-11d %-10.1f %-13s ", m.theme, m.map,
                      collection ? "collection" : "", m.greedyWins, m.greedyPlayed, m.greedyLeastCrop, m.greedyMeanCrop,
                      idle);
        table << row;
        for (std::size_t i = 0; i < m.kindsBuilt.size(); ++i) table << (i ? "," : "") << m.kindsBuilt[i];
        table << "\n";
        const std::string name = std::to_string(m.theme) + "-" + std::to_string(m.map);
        if (m.greedyWins < m.greedyPlayed) faults.push_back(name + ": greedy lost a battle");
        // Idle may win the first two maps of theme 1 without it being a fault.
        if (!m.idleLost && !(m.theme == 1 && m.map < 3)) faults.push_back(name + ": idle won");
        for (const std::string& failure : m.failures) faults.push_back(name + ": " + failure);
    }
    // Every kind the maps of a theme offer is built by greedy on one of them at least.
    std::map<int, std::set<std::string>> offered, built;
    for (const MapSummary& m : maps) {
        offered[m.theme].insert(m.kindsOffered.begin(), m.kindsOffered.end());
        built[m.theme].insert(m.kindsBuilt.begin(), m.kindsBuilt.end());
    }
    // The comparison is by theme, not by map: a kind offered on 1-1 and 1-4 but built only on 1-4
    // is no fault.
    for (const auto& [theme, kinds] : offered)
        for (const std::string& kind : kinds)
            if (!built[theme].count(kind))
                faults.push_back("theme " + std::to_string(theme) + ": greedy built no " + kind + " on any map");
    table << "\n" << (faults.empty() ? "no faults\n" : "faults:\n");
    for (const std::string& fault : faults) table << "  " << fault << "\n";
    return table.str();
}

// Plays each battle by running `program` again for that battle alone, so a crash costs one result
// and not the whole run. The worker threads only start these processes and collect what they
// print; the report is made after they have finished.
int playAllMaps(const AutoplayOptions& options, const std::string& program)
{
    struct Job {
        int theme, map;
        std::string strategy;
        long seed;
    };
    std::vector<Job> jobs;
    for (int theme = 1; theme <= kThemes; ++theme)
        for (int map = 1; map <= kMapsPerTheme; ++map) {
            for (long seed : kGreedySeeds) jobs.push_back({theme, map, "greedy", seed});
            jobs.push_back({theme, map, "idle", 1});
        }
    // Sized before the workers start and not resized while they run, so each can write its own
    // element without a lock. The report also keeps the order of the jobs, whichever battle ends
    // first.
    std::vector<std::string> lines(jobs.size());
    std::atomic<std::size_t> next{0};
    std::mutex progress;
    std::size_t done = 0;
    const auto work = [&] {
        // The atomic increment hands each index to one worker only; a worker that draws an index
        // past the end stops.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            // popen gives this line to a shell, hence the quoting of the two paths. The strategy
            // needs none, being one of the two words set above. The battle's error output is
            // dropped to keep it out of the progress lines.
            const std::string command =
                quoted(program) + " --theme " + std::to_string(job.theme) + " --level " + std::to_string(job.map) +
                " --strategy " + job.strategy + " --seed " + std::to_string(job.seed) + " --frame-limit " +
                std::to_string(options.run.frameLimit) + " --assets " + quoted(options.assets) + " 2>/dev/null";
            std::string output;
            if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
                char buffer[4096];
                while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
                ::pclose(pipe);
            }
            while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
            // The battle's report is expected as a JSON object. Anything else is replaced by a
            // line of the same form whose outcome, "crashed", summarize files as a failure: for
            // idle it reads "idle seed 1: the battle's process ended without a report".
            if (output.empty() || output.front() != '{')
                output = "{\"theme\":" + std::to_string(job.theme) + ",\"map\":" + std::to_string(job.map) +
                         ",\"strategy\":\"" + job.strategy + "\",\"seed\":" + std::to_string(job.seed) +
                         ",\"outcome\":\"crashed\",\"error\":\"the battle's process ended without a report\"}";
            lines[i] = output;
            // The lock guards the count and keeps the progress lines in order; it is taken after
            // the battle, so it does not hold up the others' play.
            std::lock_guard<std::mutex> lock(progress);
            if (++done % 40 == 0 || done == jobs.size()) std::fprintf(stderr, "%zu/%zu battles\n", done, jobs.size());
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < options.jobs; ++j) workers.emplace_back(work);
    // Joining makes the workers' results visible here, so `lines` must not be read before it.
    for (std::thread& worker : workers) worker.join();

    std::error_code failure;
    std::filesystem::create_directories(options.outDir, failure);
    const std::string dir = options.outDir + "/";
    std::ofstream jsonl(dir + "report.jsonl");
    for (const std::string& line : lines) jsonl << line << "\n";
    const std::vector<MapSummary> maps = summarize(lines);
    const std::string table = reportTable(maps);
    std::ofstream(dir + "report.txt") << table;
    std::string pictureError;
    // A picture that cannot be written is only mentioned: the tables are already made, and the
    // result returned does not depend on it.
    if (!drawDifficultyCurve(maps, dir + "curve.png", pictureError))
        std::fprintf(stderr, "vantrobel-autoplay: %s\n", pictureError.c_str());
    std::fputs(table.c_str(), stdout);
    std::printf("report: %sreport.jsonl, %sreport.txt, %scurve.png\n", dir.c_str(), dir.c_str(), dir.c_str());
    // The result tells whether the battles ran to an end, not how they went: a greedy loss or an
    // idle win is listed as a fault but still gives 0, while one battle neither won nor lost gives
    // 1.
    bool allEnded = true;
    for (const MapSummary& m : maps) allEnded = allEnded && m.failures.empty();
    return allEnded ? 0 : 1;
}

}  // namespace autoplay
