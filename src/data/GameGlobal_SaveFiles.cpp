// The four progression files: each saved copy in the writable directory falls back to its asset
// default, a damaged copy is kept aside as ".bad", and every save replaces the file atomically.
#include "data/GameGlobal.h"

#include "framework/TivUtility.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <unistd.h>
#include <cstdio>

namespace {

constexpr const char* kSubjectFile = "subject.txt";
constexpr const char* kItemFile = "collectitem.txt";
constexpr const char* kHarvestFile = "harvest.txt";
constexpr const char* kMedalFile = "medal.txt";

// Older tables knew four themes; themes 5 to 8 start with ten empty maps each.
constexpr int kOldThemeCount = 4;
constexpr int kExtendedThemeCount = 8;
constexpr int kMapsOfAddedTheme = 10;

}  // namespace

std::string GameGlobal::savedCopyPath(const char* name) const { return writablePath + name; }

template <typename Parse>
static bool loadProgressionFile(const std::string& savedPath, const std::string& assetName, bool scrambled, char key,
                                Parse parse)
{
    auto decode = [&](const std::string& text) {
        return scrambled ? korvanel::TivUtility::simpleDecrypt255(text, key) : text;
    };
    std::string error;
    if (::access(savedPath.c_str(), F_OK) == 0) {
        std::optional<std::string> saved = platform::FileUtils::getInstance().getStringFromFile(savedPath);
        if (saved && parse(decode(*saved), error)) return true;
        if (!saved) error = "it cannot be read";
        const std::string aside = savedPath + ".bad";
        std::rename(savedPath.c_str(), aside.c_str());
        platform::logWarning("damaged save " + savedPath + " (" + error + "); kept as " + aside +
                             ", starting this file from its default");
    }
    std::optional<std::string> fallback =
        platform::FileUtils::getInstance().getStringFromFile(GameGlobal::crossPlatformString(assetName));
    if (!fallback) {
        platform::logWarning(assetName + ": the file is missing or unreadable; expected the default progression");
        return false;
    }
    if (!parse(decode(*fallback), error)) {
        platform::logWarning(assetName + ": " + error);
        return false;
    }
    return true;
}

bool GameGlobal::loadThemeTable(const char* name, bool scrambled, ThemeTable& table)
{
    return loadProgressionFile(savedCopyPath(name), std::string("data/") + name, scrambled, saveFileKey_,
                               [&table](const std::string& plain, std::string& error) {
                                   return DataFileParser::parseThemeTable(plain, table, error);
                               });
}

void GameGlobal::extendThemeTable(ThemeTable& table) const
{
    if (static_cast<int>(table.size()) == kOldThemeCount) {
        for (int theme = kOldThemeCount + 1; theme <= kExtendedThemeCount; ++theme) {
            table[theme] = std::vector<int>(kMapsOfAddedTheme, 0);
        }
    }
    // Every map of the subject table needs a medal and a harvest entry to write to.
    for (const auto& [theme, maps] : subjectMaps) {
        std::vector<int>& values = table[theme];
        if (values.size() < maps.size()) values.resize(maps.size(), 0);
    }
}

void GameGlobal::loadSubjectTxt(bool scrambled)
{
    subjectMaps.clear();
    subjectLoaded_ = loadThemeTable(kSubjectFile, scrambled, subjectMaps);
    fillPassable();
}

void GameGlobal::initCollectItemNums(bool scrambled)
{
    collectItemNums.clear();
    itemsLoaded_ = loadProgressionFile(savedCopyPath(kItemFile), std::string("data/") + kItemFile, scrambled,
                                       saveFileKey_, [this](const std::string& plain, std::string& error) {
                                           return DataFileParser::parseItemCounts(plain, collectItemNums, error);
                                       });
}

void GameGlobal::initHarvest()
{
    harvest.clear();
    harvestLoaded_ = loadThemeTable(kHarvestFile, false, harvest);
    if (harvestLoaded_) extendThemeTable(harvest);
}

void GameGlobal::initMedal()
{
    medal.clear();
    medalLoaded_ = loadThemeTable(kMedalFile, false, medal);
    if (medalLoaded_) extendThemeTable(medal);
}

bool GameGlobal::writeSave(const char* name, const std::string& plain, bool scrambled)
{
    const std::string text = scrambled ? korvanel::TivUtility::simpleEncrypt255(plain, saveFileKey_) : plain;
    return platform::FileUtils::getInstance().writeFileAtomically(savedCopyPath(name), text);
}

bool GameGlobal::saveSubjectTxt(bool scrambled)
{
    return subjectLoaded_ && writeSave(kSubjectFile, DataFileParser::formatThemeTable(subjectMaps), scrambled);
}

bool GameGlobal::saveCollectItemNums(bool scrambled)
{
    return itemsLoaded_ && writeSave(kItemFile, DataFileParser::formatItemCounts(collectItemNums), scrambled);
}

bool GameGlobal::saveHarvest()
{
    return harvestLoaded_ && writeSave(kHarvestFile, DataFileParser::formatThemeTable(harvest), false);
}

bool GameGlobal::saveMedal()
{
    return medalLoaded_ && writeSave(kMedalFile, DataFileParser::formatThemeTable(medal), false);
}

void GameGlobal::saveAllData()
{
    saveSubjectTxt(true);
    saveMedal();
    saveHarvest();
    saveCollectItemNums(true);
}
