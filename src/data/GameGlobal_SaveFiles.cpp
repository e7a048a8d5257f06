// The four progression files: each saved copy in the writable directory falls back to its asset
// default, a damaged copy (unreadable, too large, malformed, or not of its default's shape) is
// kept aside under a numbered ".bad" name, and every save replaces the file atomically.
#include "data/GameGlobal.h"

#include "data/DataFileReader.h"
#include "framework/TivUtility.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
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

// Enough numbered ".bad" names for any history of damage; past them a copy stays in place.
constexpr int kAsideNames = 10000;

// Moves a damaged save out of the way under the first free name of "NAME.bad", "NAME.2.bad",
// ... so that no earlier damaged copy is ever overwritten. "" when it could not be moved.
std::string setAside(const std::string& savedPath)
{
    for (int number = 1; number <= kAsideNames; ++number) {
        const std::string aside = savedPath + (number == 1 ? "" : "." + std::to_string(number)) + ".bad";
        // A hard link cannot replace an existing name, so it claims the free name atomically.
        if (::link(savedPath.c_str(), aside.c_str()) == 0) {
            ::unlink(savedPath.c_str());
            return aside;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: take the name only if it is still free.
        struct stat info {};
        if (::lstat(aside.c_str(), &info) == 0) continue;
        return std::rename(savedPath.c_str(), aside.c_str()) == 0 ? aside : std::string();
    }
    return {};
}

// Reads the asset default (the fallback, and the model a save must match) and the saved copy.
// A saved copy that is unreadable, too large, malformed or of the wrong shape is set aside with
// one line, and the default stands for that file. false when there is nothing to start from.
template <typename Table, typename Parse, typename Check>
bool loadProgressionFile(const std::string& savedPath, const std::string& assetName, bool scrambled, char key,
                         Table& result, Parse parse, Check check)
{
    auto decode = [&](const std::string& text) {
        return scrambled ? korvanel::TivUtility::simpleDecrypt255(text, key) : text;
    };
    Table model;
    std::string modelError;
    std::string text;
    const DataFileReader::Result modelRead = DataFileReader::read(GameGlobal::crossPlatformString(assetName), text);
    bool haveModel = false;
    if (modelRead == DataFileReader::Result::read) {
        haveModel = parse(decode(text), model, modelError);
    } else {
        modelError = DataFileReader::describe(modelRead);
    }

    const DataFileReader::Result savedRead = DataFileReader::read(savedPath, text);
    if (savedRead != DataFileReader::Result::missing) {
        Table saved;
        std::string error;
        if (savedRead != DataFileReader::Result::read) {
            error = DataFileReader::describe(savedRead);
        } else if (parse(decode(text), saved, error) && (!haveModel || check(saved, model, error))) {
            result = std::move(saved);
            return true;
        }
        const std::string aside = setAside(savedPath);
        platform::logWarning("damaged save " + savedPath + " (" + error + "); " +
                             (aside.empty() ? "it could not be set aside" : "kept as " + aside) +
                             ", starting this file from its default");
    }
    if (!haveModel) {
        platform::logWarning(assetName + ": " + modelError + "; expected the default progression");
        return false;
    }
    result = std::move(model);
    return true;
}

}  // namespace

std::string GameGlobal::savedCopyPath(const char* name) const { return writablePath + name; }

bool GameGlobal::loadThemeTable(const char* name, bool scrambled, ThemeTable& table, int lowest, int highest,
                                bool extended)
{
    return loadProgressionFile(
        savedCopyPath(name), std::string("data/") + name, scrambled, saveFileKey_, table,
        [this, extended](const std::string& plain, ThemeTable& parsed, std::string& error) {
            if (!DataFileParser::parseThemeTable(plain, parsed, error)) return false;
            if (extended) extendThemeTable(parsed);
            return true;
        },
        [lowest, highest](const ThemeTable& saved, const ThemeTable& model, std::string& error) {
            return DataFileParser::checkThemeTableShape(saved, model, lowest, highest, error);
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
    // Only 1 opens a map; other values are locked maps.
    subjectLoaded_ = loadThemeTable(kSubjectFile, scrambled, subjectMaps, 0, INT_MAX, false);
    fillPassable();
}

void GameGlobal::initCollectItemNums(bool scrambled)
{
    collectItemNums.clear();
    itemsLoaded_ = loadProgressionFile(
        savedCopyPath(kItemFile), std::string("data/") + kItemFile, scrambled, saveFileKey_, collectItemNums,
        [](const std::string& plain, std::vector<int>& counts, std::string& error) {
            return DataFileParser::parseItemCounts(plain, counts, error);
        },
        [](const std::vector<int>& saved, const std::vector<int>& model, std::string& error) {
            return DataFileParser::checkItemCountsShape(saved, model, error);
        });
}

void GameGlobal::initHarvest()
{
    harvest.clear();
    harvestLoaded_ = loadThemeTable(kHarvestFile, false, harvest, 0, 1, true);
}

void GameGlobal::initMedal()
{
    medal.clear();
    medalLoaded_ = loadThemeTable(kMedalFile, false, medal, 0, kBestMedal, true);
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
