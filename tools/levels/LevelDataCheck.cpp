// A level's numbers: its wave file, its enemy-health file and its entry in the turret lists.
#include "LevelCheck.h"
#include "LevelKinds.h"

#include "battle/WaveFile.h"
#include "battle/units/UnitTypes.h"

#include "platform/files/FileUtils.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

namespace levels {

namespace {

// Whitespace-separated numbers, read one at a time; a word that is not a number stops the reading.
class Numbers {
public:
    explicit Numbers(std::string text) : in_(std::move(text)) {}
    // An empty result has two meanings, told apart by `word`: empty when the text has ended,
    // otherwise the word that is not a number. The health check words its fault by this.
    std::optional<double> next(std::string& word)
    {
        if (!(in_ >> word)) {
            word.clear();
            return std::nullopt;
        }
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // strtod accepts a number followed by other characters, so the end must be the end of the
        // word: "12x" is refused. The second test refuses "nan", "inf" and numbers too large for a
        // double.
        if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    }

private:
    std::istringstream in_;
};

bool isWhole(double v) { return v == static_cast<double>(static_cast<long long>(v)); }

std::optional<std::string> readText(const std::string& path)
{
    return platform::FileUtils::getInstance().getStringFromFile(path);
}

}  // namespace

// The waves are read first because the health check needs to know which kinds come and in how many
// waves. If the wave file is missing or refused, no kind counts as used, and the health file is
// checked for its form alone.
std::vector<std::string> checkLevelData(const LevelFiles& files)
{
    std::vector<std::string> faults;
    // Types count from 1 in groups, one group to a theme: with 13 kinds in a group, theme 2 has
    // types 14 to 26.
    const int first = kEnemyKindsPerGroup * (files.theme - 1) + 1, last = first + kEnemyKindsPerGroup - 1;

    // Waves, read as the battle reads them; beyond what the battle refuses, a level keeps to its
    // theme's enemies and to the 30 waves its health file has multipliers for.
    std::set<int> kindsUsed;
    int waveCount = 0;
    const std::string wavePath = files.waves();
    if (auto text = readText(wavePath)) {
        auto fault = [&](const std::string& what) { faults.push_back(wavePath + ": " + what); };
        WaveList list;
        std::string error;
        if (!parseWaveFile(*text, list, error)) {
            fault(error);
        } else {
            // Too many waves is only reported, and the waves are still gone through for their
            // types.
            waveCount = static_cast<int>(list.waves.size());
            if (waveCount > kMaxWaves)
                fault(std::to_string(waveCount) + " waves; the health file holds multipliers for " +
                      std::to_string(kMaxWaves));
            for (const auto& [wave, types] : list.waves) {
                for (int type : types) {
                    // Types of another theme are reported and kept out of kindsUsed, so the health
                    // check does not complain about them again. The others go in as the kind
                    // number by which the health records are looked up below, counted from 0.
                    if (type < first || type > last)
                        fault("wave " + std::to_string(wave) + " names enemy type " + std::to_string(type) +
                              ", not of theme " + std::to_string(files.theme) + "'s group " + std::to_string(first) +
                              ".." + std::to_string(last));
                    else
                        kindsUsed.insert(baseEnemyKind(type));
                }
            }
        }
    } else {
        faults.push_back(wavePath + ": the wave file is missing");
    }

    // Health: N kinds, each a base health and 30 multipliers.
    const std::string healthPath = files.health();
    if (auto text = readText(healthPath)) {
        Numbers numbers(*text);
        std::string word;
        auto fault = [&](const std::string& what) { faults.push_back(healthPath + ": " + what); };
        auto count = numbers.next(word);
        if (!count || !isWhole(*count) || *count < 1) {
            fault("it does not begin with the number of enemy kinds");
        } else {
            const int kinds = static_cast<int>(*count);
            for (int kind = 0; kind < kinds; ++kind) {
                bool ok = true;
                // Value 0 is the base health and value n the multiplier of wave n, so a record has
                // kMaxWaves + 1 numbers.
                for (int value = 0; value <= kMaxWaves; ++value) {
                    auto v = numbers.next(word);
                    if (!v) {
                        fault(word.empty() ? "the file ends inside the record of enemy kind " + std::to_string(kind)
                                           : "'" + word + "' in the record of enemy kind " + std::to_string(kind) +
                                                 " is not a number");
                        // Once a word cannot be read, it is no longer known where later records
                        // begin, so the reading of the file stops here with one fault.
                        ok = false;
                        break;
                    }
                    // Only numbers the level will use must be above zero. With 12 waves, the base
                    // health and multipliers 1 to 12 of a kind that comes are checked; multipliers
                    // 13 and up, and kinds that never come, may be zero.
                    const bool used = kindsUsed.count(kind) > 0 && (value == 0 || value <= waveCount);
                    if (used && *v <= 0)
                        fault("enemy kind " + std::to_string(kind) + " comes in the waves but its " +
                              (value == 0 ? std::string("base health") : "multiplier " + std::to_string(value)) +
                              " is " + word);
                }
                if (!ok) break;
            }
            // Records are numbered from 0, so a file of 20 kinds has none for kind 20. This goes
            // by the count at the head of the file and runs even if the reading broke off.
            for (int kind : kindsUsed)
                if (kind >= kinds)
                    fault("enemy kind " + std::to_string(kind) + " comes in the waves but the file holds only " +
                          std::to_string(kinds) + " kinds");
        }
    } else {
        faults.push_back(healthPath + ": the enemy-health file is missing");
    }

    // The turrets the map offers: themes, then maps, then each map's list.
    const std::string listPath = files.turretLists();
    auto text = readText(listPath);
    if (!text) {
        faults.push_back(listPath + ": the turret lists are missing");
        return faults;
    }
    Numbers numbers(*text);
    std::string word;
    // End of text, a word that is no number and a fraction all give an empty result; the callers
    // treat them alike.
    auto whole = [&]() -> std::optional<int> {
        auto v = numbers.next(word);
        if (!v || !isWhole(*v)) return std::nullopt;
        return static_cast<int>(*v);
    };
    const std::string level = "theme " + std::to_string(files.theme) + " map " + std::to_string(files.map);
    auto themes = whole();
    bool found = false;
    // The file is one run of numbers: the count of themes, for each theme its count of maps, and
    // for each map the length of its list and then the list. "1 2 3 0 1 4 0" is one theme of two
    // maps, the first offering types 0, 1 and 4 and the second none. The theme wanted is read to
    // its end, and the themes after it are not read.
    for (int theme = 1; themes && theme <= *themes && !found; ++theme) {
        auto maps = whole();
        // An unreadable count of maps ends the search, and the level is then reported as having no
        // list.
        if (!maps) break;
        for (int map = 1; map <= *maps; ++map) {
            auto k = whole();
            if (!k || *k < 0) {
                faults.push_back(listPath + ": the list of theme " + std::to_string(theme) + " map " +
                                 std::to_string(map) + " is damaged");
                // With a length or an entry unreadable the place in the file is lost, so nothing
                // after it can be assigned to a map, even when the damaged list belongs to another
                // level.
                return faults;
            }
            std::vector<int> list;
            for (int i = 0; i < *k; ++i) {
                auto type = whole();
                if (!type) {
                    faults.push_back(listPath + ": the list of theme " + std::to_string(theme) + " map " +
                                     std::to_string(map) + " is damaged");
                    return faults;
                }
                list.push_back(*type);
            }
            // The lists of other maps have to be read in full before being passed over, since the
            // lengths are the only guide to where the next one starts.
            if (theme != files.theme || map != files.map) continue;
            found = true;
            if (list.empty()) faults.push_back(listPath + ": " + level + " offers no turret to build");
            // Each wrong entry gets its own line, so a type listed twice is reported twice.
            for (int type : list)
                if (type < 0 || type >= kTurretTypes)
                    faults.push_back(listPath + ": " + level + " offers turret type " + std::to_string(type) +
                                     ", not 0.." + std::to_string(kTurretTypes - 1));
        }
    }
    // Also covers a file whose count of themes cannot be read, as the loop then never runs.
    if (!found) faults.push_back(listPath + ": there is no turret list for " + level);
    return faults;
}

}  // namespace levels
