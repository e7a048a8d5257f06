// Reading the compact map sources.
#include "MapSource.h"

#include <sstream>

namespace levels {

namespace {

// Parses a map source line by line into MapPlans. Text after '#' and blank lines are skipped, the
// first word of a line picks the rule for the rest, and road, obstacle and present lines add to
// the map begun last. So 'theme' must come before the first 'map', and 'map' before its contents.
// The first fault ends the parse and drops the maps read so far. Only the form is checked: whether
// a road is long enough overall, straight and on the map is for the TMX writer to find.
bool readSpot(const std::string& word, TileSpot& spot)
{
    int column = 0, row = 0;
    char comma = 0, extra = 0;
    std::istringstream in(word);
    if (!(in >> column >> comma >> row) || comma != ',' || (in >> extra)) return false;
    spot = {column, row};
    return true;
}

// Takes the whole word or fails: "13" passes, "13a" does not. `value` may be changed even on
// failure, so callers must give up then.
bool readInt(const std::string& word, int& value)
{
    std::istringstream in(word);
    char extra = 0;
    return (in >> value) && !(in >> extra);
}

}  // namespace

std::vector<MapPlan> parseMapSource(const std::string& text, const std::string& fileName, std::string& error)
{
    std::vector<MapPlan> maps;
    int theme = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Captures the line counter by reference, so the message names the line being read when it is
    // called.
    auto fail = [&](const std::string& why) {
        error = fileName + ":" + std::to_string(number) + ": " + why;
        return std::vector<MapPlan>{};
    };
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        if (words.empty()) continue;
        const std::string& key = words[0];
        // A later 'theme' line changes the theme of the maps after it; those already begun keep
        // theirs.
        if (key == "theme") {
            if (words.size() != 2 || !readInt(words[1], theme) || theme < 1) return fail("'theme' needs a number");
            continue;
        }
        if (theme == 0) return fail("the file must begin with 'theme N'");
        if (key == "map") {
            MapPlan plan;
            plan.theme = theme;
            if (words.size() != 2 || !readInt(words[1], plan.map) || plan.map < 1) return fail("'map' needs a number");
            maps.push_back(plan);
            continue;
        }
        if (maps.empty()) return fail("'" + key + "' before the first 'map'");
        // Fetched anew for each line, because adding a map may move the vector's elements.
        MapPlan& plan = maps.back();
        if (key == "road") {
            if (words.size() < 3) return fail("a road needs at least a start and an end");
            for (std::size_t i = 1; i < words.size(); ++i) {
                TileSpot spot;
                if (!readSpot(words[i], spot)) return fail("'" + words[i] + "' is not a tile column,row");
                // Corners are appended, so a second 'road' line in the same map continues the
                // first.
                plan.corners.push_back(spot);
            }
        } else if (key == "obstacle") {
            PlannedObstacle obstacle;
            // The word count is tested first, so words[2] is read only when it exists.
            if (words.size() < 3 || words.size() > 4 || !readSpot(words[2], obstacle.topLeft))
                return fail("an obstacle is 'obstacle TYPE column,row [turret]'");
            obstacle.type = words[1];
            if (words.size() == 4) {
                if (words[3] != "turret")
                    return fail("'" + words[3] + "' after an obstacle; only 'turret' may stand there");
                obstacle.givesTurret = true;
            }
            plan.obstacles.push_back(obstacle);
        } else if (key == "present") {
            PlannedTurret turret;
            // Without a third word the type stays -1, which stands for a random turret.
            if (words.size() < 2 || words.size() > 3 || !readSpot(words[1], turret.tile) ||
                (words.size() == 3 && !readInt(words[2], turret.type)))
                return fail("a turret is 'present column,row [type]'");
            plan.presents.push_back(turret);
        } else {
            return fail("unknown word '" + key + "'");
        }
    }
    if (maps.empty()) {
        error = fileName + ": no maps";
        return {};
    }
    return maps;
}

}  // namespace levels
