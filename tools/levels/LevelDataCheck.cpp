// A level's numbers: its wave file, its enemy-health file and its entry in the turret lists.
#include "LevelCheck.h"
#include "LevelKinds.h"

#include "battle/WaveFile.h"
#include "battle/units/UnitTypes.h"

#include "data/DataFileParser.h"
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
    // Owns a copy of the text, so the reader does not depend on the string it was made from.
    explicit Numbers(std::string text) : in_(std::move(text)) {}
    // Returns nothing both at the end of the text and at a bad word; `word` tells the two apart,
    // being empty at the end and holding the offending text otherwise. The stream has moved past
    // the word either way, so the caller has to stop at the first failure.
    std::optional<double> next(std::string& word)
    {
        if (!(in_ >> word)) {
            word.clear();
            return std::nullopt;
        }
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // strtod accepts a numeric prefix, so "12abc" would read as 12; requiring `end` at the end
        // of the word rejects it. It also parses "inf" and "nan", which the finite test turns
        // away.
        if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    }

private:
    std::istringstream in_;
};

// The cast drops the fraction: 3.5 becomes 3 and compares unequal, while "3.0" in a file counts as
// the whole number 3.
bool isWhole(double v) { return v == static_cast<double>(static_cast<long long>(v)); }

std::optional<std::string> readText(const std::string& path)
{
    return platform::FileUtils::getInstance().getStringFromFile(path);
}

}  // namespace

std::vector<std::string> checkLevelData(const LevelFiles& files, const std::string& refusal)
{
    std::vector<std::string> faults;
    // Enemy types count from 1 and each theme owns one consecutive block: theme 1 starts at 1,
    // theme 2 at kEnemyKindsPerGroup + 1. Both bounds are inclusive.
    const int first = kEnemyKindsPerGroup * (files.theme - 1) + 1, last = first + kEnemyKindsPerGroup - 1;
    // The files are read with the battle's own readers: what they refuse, the battle refuses.
    auto unlessRefused = [&](const std::string& path, const std::string& error) {
        // Matched as a substring, because the battle's line may put more text around the reader's
        // message. With no refusal given, the error is reported here.
        if (refusal.find(error) == std::string::npos) faults.push_back(path + ": " + error);
    };

    // Beyond what the battle refuses, a level keeps to its theme's enemies.
    std::set<int> kindsUsed;
    // Stays 0, with `kindsUsed` empty, when the wave file is missing or refused. The health file
    // is then still parsed, but no kind in it is examined.
    int waveCount = 0;
    const std::string wavePath = files.waves();
    if (auto text = readText(wavePath)) {
        WaveList list;
        std::string error;
        if (!parseWaveFile(*text, list, error)) {
            unlessRefused(wavePath, error);
        } else {
            waveCount = static_cast<int>(list.waves.size());
            for (const auto& [wave, types] : list.waves) {
                for (int type : types) {
                    // A type outside the group is reported and kept out of `kindsUsed`, so the
                    // health check below does not complain about it a second time.
                    if (type < first || type > last)
                        faults.push_back(wavePath + ": wave " + std::to_string(wave) + " names enemy type " +
                                         std::to_string(type) + ", not of theme " + std::to_string(files.theme) +
                                         "'s group " + std::to_string(first) + ".." + std::to_string(last));
                    else
                        kindsUsed.insert(baseEnemyKind(type));
                }
            }
        }
    } else {
        faults.push_back(wavePath + ": the wave file is missing");
    }

    // Health: every kind that comes has health in each wave it comes in.
    const std::string healthPath = files.health();
    if (auto text = readText(healthPath)) {
        EnemyHealthTable table;
        std::string error;
        if (!DataFileParser::parseEnemyHealth(*text, table, error)) {
            unlessRefused(healthPath, error);
        } else {
            for (int kind : kindsUsed) {
                // Kinds index the health table from 0, so a kind equal to `records` is already
                // past its end. This test has to come before the lookups below.
                if (kind >= table.records) {
                    faults.push_back(healthPath + ": enemy kind " + std::to_string(kind) +
                                     " comes in the waves but the file holds only " + std::to_string(table.records) +
                                     " kinds");
                    continue;
                }
                const std::vector<float>& rates = table.enhanceRate[kind];
                std::string what;
                if (table.baseHP[kind] <= 0)
                    what = "base health is " + std::to_string(static_cast<int>(table.baseHP[kind]));
                // Wave 1 has its multiplier at index 0. The loop ends at the first bad value, so a
                // kind gets at most one line, and a bad base health hides its multipliers. It
                // covers the waves up to `waveCount`, not just those that name the kind.
                for (int wave = 1; what.empty() && wave <= waveCount && wave <= static_cast<int>(rates.size()); ++wave)
                    if (rates[static_cast<std::size_t>(wave - 1)] <= 0) what = "multiplier " + std::to_string(wave) + " is not above 0";
                if (!what.empty())
                    faults.push_back(healthPath + ": enemy kind " + std::to_string(kind) +
                                     " comes in the waves but its " + what);
            }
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
    // Each call consumes the next number of the file, so the calls below must follow the file's
    // layout exactly.
    auto whole = [&]() -> std::optional<int> {
        auto v = numbers.next(word);
        if (!v || !isWhole(*v)) return std::nullopt;
        return static_cast<int>(*v);
    };
    const std::string level = "theme " + std::to_string(files.theme) + " map " + std::to_string(files.map);
    auto themes = whole();
    bool found = false;
    // The file has no index, so earlier lists are read to get past them. With "1 2 2 5 7 1 3"
    // there is one theme of two maps: map 1 takes 2 types, 5 and 7, and map 2 takes 1 type, 3.
    for (int theme = 1; themes && theme <= *themes && !found; ++theme) {
        auto maps = whole();
        if (!maps) break;
        for (int map = 1; map <= *maps; ++map) {
            auto k = whole();
            // Without a valid length the start of the next list is unknown, so reading stops here,
            // even if the damaged list belongs to another map.
            if (!k || *k < 0) {
                faults.push_back(listPath + ": the list of theme " + std::to_string(theme) + " map " +
                                 std::to_string(map) + " is damaged");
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
            if (theme != files.theme || map != files.map) continue;
            // Ends the theme loop but not the map loop: the remaining maps of this theme are still
            // read, and damage in them is reported too.
            found = true;
            if (list.empty()) faults.push_back(listPath + ": " + level + " offers no turret to build");
            for (int type : list)
                if (type < 0 || type >= kTurretTypes)
                    faults.push_back(listPath + ": " + level + " offers turret type " + std::to_string(type) +
                                     ", not 0.." + std::to_string(kTurretTypes - 1));
        }
    }
    // Also reached when the theme count or a map count cannot be read, since the loops then end
    // without a match.
    if (!found) faults.push_back(listPath + ": there is no turret list for " + level);
    return faults;
}

}  // namespace levels
