// Where a level's files lie, and the whole check of one level.
#include "EnemyWalk.h"
#include "LevelCheck.h"
#include "LevelMap.h"

#include <regex>

namespace levels {

std::string LevelFiles::tmx() const
{
    return assetRoot + "subject/subject" + std::to_string(theme) + "/tmx/map" + std::to_string(map) + ".tmx";
}
std::string LevelFiles::waves() const
{
    return assetRoot + "data/subject" + std::to_string(theme) + "/map" + std::to_string(map) + ".txt";
}
std::string LevelFiles::health() const
{
    return assetRoot + "subject/subject" + std::to_string(theme) + "/txt/enemyHP" + std::to_string(map) + ".txt";
}
// One file serves all levels, so its path depends on neither theme nor map.
std::string LevelFiles::turretLists() const { return assetRoot + "data/mapandturret.txt"; }

bool levelFilesOfPath(const std::string& tmxPath, LevelFiles& files)
{
    // The root is optional and keeps its slash: "a/subject/subject2/tmx/map15.tmx" gives "a/", 2
    // and 15. Numbers run from 1 to 99 without a leading zero, which keeps std::stoi below within
    // range. `files` is left untouched when nothing matches.
    static const std::regex shape(R"(^(.*/)?subject/subject([1-9][0-9]?)/tmx/map([1-9][0-9]?)\.tmx$)");
    std::smatch match;
    if (!std::regex_match(tmxPath, match, shape)) return false;
    files.assetRoot = match[1].str();
    files.theme = std::stoi(match[2].str());
    files.map = std::stoi(match[3].str());
    return true;
}

std::vector<std::string> checkLevel(const LevelFiles& files)
{
    std::string error;
    std::vector<std::string> faults;
    // The game's own loading decides whether the level starts, and its line says why not.
    const LevelInBattle battle = loadInBattle(files);
    if (auto map = readLevelMap(files.tmx(), error)) {
        // A null table makes checkMap leave out the checks of what stands on the tiles.
        faults = checkMap(*map, files.theme, battle.started ? &battle.tiles : nullptr);
        if (battle.started) {
            for (std::string& f : checkWalks(*map, battle)) faults.push_back(std::move(f));
        } else {
            faults.push_back(map->file +
                             ": the battle does not start the level, so its road is not walked and what stands " +
                             "on its tiles is not checked: " + battle.refusal);
        }
    } else {
        faults.push_back(files.tmx() + ": the map does not load: " + error);
    }
    // Runs even when the map did not load, so faults in the numbers show up in the same pass.
    // Passing the refusal keeps a fault the battle already named from appearing twice.
    for (std::string& f : checkLevelData(files, battle.refusal)) faults.push_back(std::move(f));
    return faults;
}

}  // namespace levels
