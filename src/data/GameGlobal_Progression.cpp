// The player's progression: which maps and themes are open, medals, harvest, collection items,
// and the rules that move the player on after a win or open a bought collection map.
#include "data/GameGlobal.h"

#include <algorithm>

namespace {

// Answers which themes and maps are open and moves the player on after a win or a bought map.
// subjectMaps holds the open state of each map; lastPassMap and passableTheme are derived from it,
// so a change there must be followed by an update of both where they are affected. Themes and maps
// count from 1, while the vectors behind them count from 0. initCollectMap has to run before
// fillPassable, which needs the number of collection maps. Nothing here writes a save; that is
// left to the caller.
constexpr int kCollectionMapsPerTheme = 5;
constexpr int kCollectionThemes = 4;
constexpr int kUnlocked = 1;

// Map 3 reads index 2. An unknown theme or map reads as 0, which also stands for a closed map, no
// medal and no harvest, so callers need no range check.
int valueAt(const ThemeTable& table, int theme, int map)
{
    auto found = table.find(theme);
    if (found == table.end() || map < 1 || map > static_cast<int>(found->second.size())) return 0;
    return found->second[static_cast<std::size_t>(map - 1)];
}

template <typename Value>
Value entryOf(const std::map<int, Value>& table, int key)
{
    // Uses find because operator[] would insert a row and cannot be called on a const map; a
    // missing key gives 0 or false.
    auto found = table.find(key);
    return found == table.end() ? Value{} : found->second;
}

}  // namespace

int GameGlobal::themeLevelNums(int theme) const
{
    auto found = subjectMaps.find(theme);
    return found == subjectMaps.end() ? 0 : static_cast<int>(found->second.size());
}

int GameGlobal::getTotalSubject() const { return static_cast<int>(subjectMaps.size()); }

int GameGlobal::getCurrentThemeLevelNums() const { return themeLevelNums(currentTheme); }

int GameGlobal::getCurrentThemeLevelNums(int theme) const { return themeLevelNums(theme); }

void GameGlobal::setCurrentTheme(int theme)
{
    if (theme < 1 || theme > getTotalSubject()) return;
    currentTheme = theme;
    // Called even when the theme is the same as before. currentLevel is not adjusted here, so a
    // caller changing theme must set a level that fits it.
    if (themeChanged_) themeChanged_(theme);
}

void GameGlobal::setCurrentLevel(int level)
{
    // The limit is that of the current theme, so the theme has to be set before the level.
    if (level >= 1 && level <= getCurrentThemeLevelNums()) currentLevel = level;
}

bool GameGlobal::isPassLevel(int map) const { return valueAt(subjectMaps, currentTheme, map) == kUnlocked; }

bool GameGlobal::isMapOpen(int theme, int map) const
{
    return isPassTheme(theme) && valueAt(subjectMaps, theme, map) == kUnlocked;
}

bool GameGlobal::isNormalMap(int map) const { return map >= 1 && map <= getCurrentThemeLevelNums(); }

bool GameGlobal::isPassTheme(int theme) const
{
    return theme >= 1 && theme <= getTotalSubject() && entryOf(passableTheme, theme);
}

int GameGlobal::getLastPassMapIdx(int theme) const { return entryOf(lastPassMap, theme); }

int GameGlobal::getCollectionMaps(int theme) const { return entryOf(collectionMaps, theme); }

int GameGlobal::getMedalByMapIdx(int map) const { return valueAt(medal, currentTheme, map); }

int GameGlobal::getMedalSum(int theme) const
{
    int sum = 0;
    for (int map = 1; map <= getCurrentThemeLevelNums(theme); ++map) sum += valueAt(medal, theme, map);
    return sum;
}

int GameGlobal::getHarvestByMapIdx(int map) const { return valueAt(harvest, currentTheme, map); }

int GameGlobal::getCollectItemNums(int item) const
{
    if (item < 0 || item >= static_cast<int>(collectItemNums.size())) return 0;
    return collectItemNums[static_cast<std::size_t>(item)];
}

int GameGlobal::getCollectTypeByItemIdx(int slot) const
{
    // A theme or slot without an entry gives 0, the same value as theme 1, slot 1.
    auto theme = collectTypes.find(currentTheme);
    return theme == collectTypes.end() ? 0 : entryOf(theme->second, slot);
}

void GameGlobal::setMedal(int grade)
{
    auto found = medal.find(currentTheme);
    if (found == medal.end() || currentLevel < 1 || currentLevel > static_cast<int>(found->second.size())) return;
    int& stored = found->second[static_cast<std::size_t>(currentLevel - 1)];
    // A replay can raise a medal but not lower it: with 2 stored, a grade of 1 leaves 2, and a
    // grade of 5 is clamped to 3.
    stored = std::max(stored, std::clamp(grade, 0, kBestMedal));
}

void GameGlobal::setHarvest()
{
    auto found = harvest.find(currentTheme);
    if (found == harvest.end() || currentLevel < 1 || currentLevel > static_cast<int>(found->second.size())) return;
    found->second[static_cast<std::size_t>(currentLevel - 1)] = 1;
}

void GameGlobal::unlockMap(int theme, int map)
{
    auto found = subjectMaps.find(theme);
    if (found == subjectMaps.end() || map < 1 || map > static_cast<int>(found->second.size())) return;
    // Changes subjectMaps alone; the callers bring lastPassMap and passableTheme up to date.
    found->second[static_cast<std::size_t>(map - 1)] = kUnlocked;
}

void GameGlobal::nextMap()
{
    const int last = getLastPassMapIdx(currentTheme);
    const int maps = getCurrentThemeLevelNums();
    const int collection = getCollectionMaps(currentTheme);

    // With 15 maps, 5 of them collection maps, winning map 10 while 10 is the highest open one
    // leads to the next theme. If map 12 is already open, winning map 10 moves on to 11 instead,
    // and replaying map 4 moves to 5. In the last theme the first case leaves level and theme as
    // they are.
    if (currentLevel >= last && last >= maps - collection) {
        // The last normal map (or one beyond it) was the highest open one: on to the next theme.
        if (currentTheme < getTotalSubject()) {
            const int theme = currentTheme + 1;
            passableTheme[theme] = true;
            currentLevel = 1;
            unlockMap(theme, 1);
            // Comes last so that the theme handler runs with the level reset and the first map
            // already open.
            setCurrentTheme(theme);
        }
    } else if (currentLevel < maps) {
        currentLevel += 1;
        unlockMap(currentTheme, currentLevel);
    }
    // Must follow the unlocking above, and the enemy table must be loaded after the move because
    // it belongs to the current theme and level.
    initLastPassMap();
    initEnemyHPandEnhance();
}

bool GameGlobal::unlockCollectionLevel(int /*mapIndex*/)
{
    // Maps open in order, so the map after the highest open one is the map the player paid for.
    const int last = getLastPassMapIdx(currentTheme);
    const int maps = getCurrentThemeLevelNums();
    const int collection = getCollectionMaps(currentTheme);
    // With 15 maps and 5 collection maps, last must be 10..14: the normal maps are all behind the
    // player and at least one collection map is still closed.
    if (!(maps - collection <= last && last < maps)) return false;

    unlockMap(currentTheme, last + 1);
    lastPassMap[currentTheme] = last + 1;
    // last still holds the value from before this purchase, so 14 of 15 means the theme's final
    // map has just been opened.
    if (currentTheme < getTotalSubject() && last == maps - 1) {
        unlockMap(currentTheme + 1, 1);
        fillPassable();
        // Keeps the next theme's highest open map in step at once, not only at the next start.
        initLastPassMap();
    }
    return true;
}

void GameGlobal::setCollectItemNums(int item, int count)
{
    if (item < 0 || item >= static_cast<int>(collectItemNums.size())) return;
    collectItemNums[static_cast<std::size_t>(item)] = std::clamp(count, 0, DataFileParser::kMaxItemCount);
    checkDeblocking();
}

void GameGlobal::checkDeblocking()
{
    const int last = getLastPassMapIdx(currentTheme);
    const int maps = getCurrentThemeLevelNums();
    const int collection = getCollectionMaps(currentTheme);
    if (maps - collection <= last && last < maps && currentTheme < getTotalSubject() && last == maps - 1) {
        unlockMap(currentTheme + 1, 1);
        fillPassable();
        initLastPassMap();
    }
}

void GameGlobal::fillPassable()
{
    passableTheme[1] = true;
    for (int theme = 2; theme <= getTotalSubject(); ++theme) {
        // Relies on themes being numbered without gaps, as operator[] would add an empty row for a
        // missing one.
        const std::vector<int>& maps = subjectMaps[theme];
        // Collection maps are left out, so with 15 maps an open one among the first 10 opens the
        // theme. The lower bound of 0 covers a theme with fewer maps than its collection count.
        const int normal = std::max(0, static_cast<int>(maps.size()) - getCollectionMaps(theme));
        passableTheme[theme] = std::any_of(maps.begin(), maps.begin() + std::min<std::size_t>(normal, maps.size()),
                                           [](int state) { return state == kUnlocked; });
    }
}

void GameGlobal::initLastPassMap()
{
    lastPassMap.clear();
    for (const auto& [theme, maps] : subjectMaps) {
        auto lastOpen = std::find(maps.rbegin(), maps.rend(), kUnlocked);
        // The distance from the reverse iterator to rend is already the 1-based map number: for
        // states 1, 1, 0 it is 2. Closed maps below the highest open one do not matter.
        lastPassMap[theme] = lastOpen == maps.rend() ? 0 : static_cast<int>(maps.rend() - lastOpen);
    }
}

void GameGlobal::initCollectMap()
{
    collectionMaps.clear();
    for (int theme = 1; theme <= getTotalSubject(); ++theme) {
        // Themes beyond the fourth have no collection maps, so all their maps count as normal.
        collectionMaps[theme] = theme <= kCollectionThemes ? kCollectionMapsPerTheme : 0;
    }
}

void GameGlobal::initCollectTypeAndNumsMap()
{
    collectTypes.clear();
    for (int theme = 1; theme <= kCollectionThemes; ++theme) {
        for (int slot = 1; slot <= kCollectionMapsPerTheme; ++slot) {
            // Numbers run on across themes, five to each, from 0 to 19: theme 2, slot 3 gives 5 *
            // 1 + 2 = 7.
            collectTypes[theme][slot] = kCollectionMapsPerTheme * (theme - 1) + (slot - 1);
        }
    }
}
