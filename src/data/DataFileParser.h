// Readers and writers of the game's data files: whitespace-separated decimal numbers that start
// with a record count. A reader fills its result only when the whole file is well formed, and
// otherwise says what it expected and where.
#pragma once

#include "data/TurretType.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Per theme (1-based), one value per map: the subject, harvest and medal tables.
using ThemeTable = std::map<int, std::vector<int>>;
// Per turret type, one value per level.
using TurretIntTable = std::map<int, std::vector<int>>;
using TurretFloatTable = std::map<int, std::vector<float>>;
// Per theme and map (both 1-based), the turrets the map offers, in file order.
using MapTurretLists = std::map<int, std::map<int, std::vector<TurretType>>>;
// (theme, map) to the index of the new-turret picture.
using NewTurretHints = std::map<std::vector<int>, int>;

struct EnemyHealthTable {
    std::map<int, float> baseHP;
    std::map<int, std::vector<float>> enhanceRate;
    int records = 0;
};

class DataFileParser {
public:
    // The most of one collection item a player can hold; the reader refuses more.
    static constexpr int kMaxItemCount = 1000000000;

    // Kinds 1..13 are looked up by their own number, so a table needs records 0..13.
    static constexpr int kEnemyRecordsNeeded = 14;
    static constexpr int kEnhanceRatesPerKind = 30;

    // "data/turretcoin.txt", "data/turretattackrange.txt": N >= 18 records of 3 integers.
    static bool parseTurretIntTable(std::string_view text, TurretIntTable& table, std::string& error);
    // "data/turrethurt.txt", "data/turretattackdelay.txt": N >= 18 records of 3 numbers.
    static bool parseTurretFloatTable(std::string_view text, TurretFloatTable& table, std::string& error);
    // "data/mapandturret.txt".
    static bool parseMapTurretLists(std::string_view text, MapTurretLists& lists, std::string& error);
    // "data/newpt.txt".
    static bool parseNewTurretHints(std::string_view text, NewTurretHints& hints, std::string& error);
    // "subject/subject%d/txt/enemyHP%d.txt".
    static bool parseEnemyHealth(std::string_view text, EnemyHealthTable& table, std::string& error);

    // Progression files in their plain form.
    static bool parseThemeTable(std::string_view text, ThemeTable& table, std::string& error);
    static std::string formatThemeTable(const ThemeTable& table);
    static bool parseItemCounts(std::string_view text, std::vector<int>& counts, std::string& error);
    static std::string formatItemCounts(const std::vector<int>& counts);

    // A saved table that parses can still be damaged: it must have the themes and the maps per
    // theme of `model` (the asset default), and every value within lowest..highest.
    static bool checkThemeTableShape(const ThemeTable& table, const ThemeTable& model, int lowest, int highest,
                                     std::string& error);
    // Saved item counts must count as many items as `model` does.
    static bool checkItemCountsShape(const std::vector<int>& counts, const std::vector<int>& model, std::string& error);
};
