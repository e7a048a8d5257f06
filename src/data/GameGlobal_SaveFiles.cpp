// The four progression files: each saved copy in the writable directory falls back to its asset
// default, a damaged copy (unreadable, too large, malformed, not of its default's shape, or not
// matching its check line) is kept aside under a numbered ".bad" name, and every save replaces
// the file atomically.
#include "data/GameGlobal.h"

#include "data/DataFileReader.h"
#include "data/SaveChecksum.h"
#include "framework/TivUtility.h"
#include "platform/base/Base64.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

// The item file names the last shop sale it holds on a line of its own after the counts.
constexpr std::string_view kSaleTag = "\nsale ";

struct ItemSave {
    std::vector<int> counts;
    int saleSerial = 0;
};

bool parseItemSave(std::string_view plain, ItemSave& save, std::string& error)
{
    if (!DataFileParser::parseItemCounts(plain, save.counts, error)) return false;
    save.saleSerial = 0;
    const std::size_t at = plain.rfind(kSaleTag);
    if (at == std::string_view::npos) return true;
    const std::string line(plain.substr(at + kSaleTag.size()));
    char* end = nullptr;
    const long value = std::strtol(line.c_str(), &end, 10);
    if (end == line.c_str() || value < 0 || value > INT_MAX || (*end != '\0' && *end != '\n')) {
        error = "expected the number of the last sale after \"sale\"";
        return false;
    }
    save.saleSerial = static_cast<int>(value);
    return true;
}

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
    // A scrambled file is Base64 through and through: the unscrambling would stop at a changed
    // character and read only the part before it. The check line, when there is one, must fit.
    auto decode = [&](const std::string& text, std::string& plain, std::string& error) {
        if (scrambled && !platform::base64DecodeStrict(text)) {
            error = "it is not scrambled text throughout";
            return false;
        }
        const std::string whole = scrambled ? korvanel::TivUtility::simpleDecrypt255(text, key) : text;
        std::string_view body;
        if (savechecksum::verify(whole, body) == savechecksum::Verdict::DIFFERS) {
            error = "its content does not match its check line";
            return false;
        }
        plain.assign(body);
        return true;
    };
    Table model;
    std::string modelError;
    std::string text;
    const DataFileReader::Result modelRead = DataFileReader::read(GameGlobal::crossPlatformString(assetName), text);
    bool haveModel = false;
    std::string plain;
    if (modelRead == DataFileReader::Result::read) {
        haveModel = decode(text, plain, modelError) && parse(plain, model, modelError);
    } else {
        modelError = DataFileReader::describe(modelRead);
    }

    const DataFileReader::Result savedRead = DataFileReader::read(savedPath, text);
    if (savedRead != DataFileReader::Result::missing) {
        Table saved;
        std::string error;
        if (savedRead != DataFileReader::Result::read) {
            error = DataFileReader::describe(savedRead);
        } else if (decode(text, plain, error) && parse(plain, saved, error) &&
                   (!haveModel || check(saved, model, error))) {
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
    ItemSave save;
    itemsLoaded_ =
        loadProgressionFile(savedCopyPath(kItemFile), std::string("data/") + kItemFile, scrambled, saveFileKey_, save,
                            parseItemSave, [](const ItemSave& saved, const ItemSave& model, std::string& error) {
                                return DataFileParser::checkItemCountsShape(saved.counts, model.counts, error);
                            });
    collectItemNums = std::move(save.counts);
    itemSaleSerial_ = save.saleSerial;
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
    const std::string checked = savechecksum::withCheckLine(plain);
    const std::string text = scrambled ? korvanel::TivUtility::simpleEncrypt255(checked, saveFileKey_) : checked;
    return platform::FileUtils::getInstance().writeFileAtomically(savedCopyPath(name), text);
}

bool GameGlobal::saveSubjectTxt(bool scrambled)
{
    return subjectLoaded_ && writeSave(kSubjectFile, DataFileParser::formatThemeTable(subjectMaps), scrambled);
}

bool GameGlobal::saveCollectItemNums(bool scrambled)
{
    std::string plain = DataFileParser::formatItemCounts(collectItemNums);
    if (itemSaleSerial_ > 0) plain += "sale " + std::to_string(itemSaleSerial_) + "\n";
    return itemsLoaded_ && writeSave(kItemFile, plain, scrambled);
}

bool GameGlobal::saveHarvest()
{
    return harvestLoaded_ && writeSave(kHarvestFile, DataFileParser::formatThemeTable(harvest), false);
}

bool GameGlobal::saveMedal()
{
    return medalLoaded_ && writeSave(kMedalFile, DataFileParser::formatThemeTable(medal), false);
}

void GameGlobal::resetProgress()
{
    for (const char* name : {kSubjectFile, kHarvestFile, kMedalFile}) {
        const std::string path = savedCopyPath(name);
        if (std::remove(path.c_str()) != 0 && errno != ENOENT) platform::logWarning("cannot remove " + path);
    }
    reloadProgress();
    setCurrentTheme(1);
    setCurrentLevel(1);
    saveSubjectTxt(true);
    saveMedal();
    saveHarvest();
}

void GameGlobal::saveAllData()
{
    saveSubjectTxt(true);
    saveMedal();
    saveHarvest();
    saveCollectItemNums(true);
}
