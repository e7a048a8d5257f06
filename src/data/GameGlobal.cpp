// GameGlobal's construction and the static tables: turret numbers, turret lists, enemy health,
// new-turret hints and turret names.
#include "data/GameGlobal.h"

#include "data/DataFileReader.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include "BuildKeys.h"

#include <cstdio>

namespace {

// A missing type or a level index outside the row gives a value-initialized 0 instead of an
// exception, so the turret getters below can be asked about anything. Level indexes are 0-based: a
// row of three values answers 0, 1 and 2, and index 3 gives 0.
template <typename Table>
auto levelValue(const Table& table, int type, int levelIndex) -> typename Table::mapped_type::value_type
{
    auto found = table.find(type);
    if (found == table.end() || levelIndex < 0 || levelIndex >= static_cast<int>(found->second.size())) return {};
    return found->second[static_cast<std::size_t>(levelIndex)];
}

}  // namespace

GameGlobal& GameGlobal::sharedGlobal()
{
    // Built on the first call and destroyed at normal program exit, which is when the destructor
    // writes the saves.
    static GameGlobal instance(buildkeys::kSaveFileKey);
    return instance;
}

// The order of the calls matters. The writable path has to be known before a save is looked up,
// and the subject table has to be in place before the collection counts and highest open maps,
// which are derived from its themes.
GameGlobal::GameGlobal(char saveFileKey) : saveFileKey_(saveFileKey)
{
    checkDir();
    loadSubjectTxt(true);
    initCollectMap();
    initLastPassMap();
    staticTablesLoaded_ = loadStaticTables();
    initCollectTypeAndNumsMap();
    initCollectItemNums(true);
    // Theme and level still have their initial values unless loading changed them, so at 1 and 1
    // this reads "subject/subject1/txt/enemyHP1.txt".
    initEnemyHPandEnhance();
    initHarvest();
    initMedal();

    // The cast relies on the enum values running from 0 in the same order as kTurretTypeNames.
    for (int type = 0; type < kTurretTypeCount; ++type) {
        turretNames.emplace(static_cast<TurretType>(type), kTurretTypeNames[type]);
    }
}

// Repeats the progression steps of the constructor in the same order, because the derived maps
// must follow the subject table. The static tables, enemy health and item counts are not requested
// again.
void GameGlobal::reloadProgress()
{
    checkDir();
    loadSubjectTxt(true);
    initCollectMap();
    initLastPassMap();
    initHarvest();
    initMedal();
}

// The scrambled flags match those the constructor loads with, so the next start can read what is
// written here.
GameGlobal::~GameGlobal()
{
    saveSubjectTxt(true);
    saveHarvest();
    saveMedal();
    saveCollectItemNums(true);
}

std::string GameGlobal::crossPlatformString(const std::string& path) { return path; }

void GameGlobal::checkDir() { writablePath = platform::FileUtils::getInstance().getWritablePath(); }

void GameGlobal::setThemeChangedHandler(std::function<void(int)> handler) { themeChanged_ = std::move(handler); }

bool GameGlobal::readAssetText(const std::string& name, std::string& text, std::string& error) const
{
    const DataFileReader::Result result = DataFileReader::read(crossPlatformString(name), text);
    if (result == DataFileReader::Result::read) return true;
    error = DataFileReader::describe(result);
    return false;
}

// Every table is read in full before it replaces anything, and a file that fails leaves its
// table empty: a level never runs on half a table.
bool GameGlobal::loadStaticTables()
{
    // Pairs a file with the parser that fills its member table. The lambdas capture this and are
    // used only within this call.
    struct Table {
        const char* name;
        std::function<bool(const std::string&, std::string&)> parse;
    };
    const Table tables[] = {
        {"data/mapandturret.txt",
         [this](const std::string& text, std::string& error) {
             return DataFileParser::parseMapTurretLists(text, mapTurretLists, error);
         }},
        {"data/turretcoin.txt",
         [this](const std::string& text, std::string& error) {
             return DataFileParser::parseTurretIntTable(text, turretCoin, error);
         }},
        {"data/turrethurt.txt",
         [this](const std::string& text, std::string& error) {
             return DataFileParser::parseTurretFloatTable(text, turretHurt, error);
         }},
        {"data/turretattackrange.txt",
         [this](const std::string& text, std::string& error) {
             return DataFileParser::parseTurretIntTable(text, turretAttackRange, error);
         }},
        {"data/turretattackdelay.txt",
         [this](const std::string& text, std::string& error) {
             return DataFileParser::parseTurretFloatTable(text, turretAttackDelay, error);
         }},
        {"data/newpt.txt",
         [this](const std::string& text, std::string& error) {
             return DataFileParser::parseNewTurretHints(text, newTurretHints, error);
         }},
    };
    // The loop goes on after a failure, so one start reports each bad file, while a single failure
    // is enough to make the result false.
    bool allLoaded = true;
    for (const Table& table : tables) {
        std::string text;
        std::string error;
        // Parsing is skipped when the read fails, and either step leaves its reason in the error
        // string, which is fresh for each table.
        if (readAssetText(table.name, text, error) && table.parse(text, error)) continue;
        platform::logWarning(std::string(table.name) + ": " + error + "; battles will not start");
        allLoaded = false;
    }
    return allLoaded;
}

// Whether the map itself is open is not part of this answer; isPassLevel tells that.
bool GameGlobal::isCurrentLevelPlayable() const
{
    return staticTablesLoaded_ && enemyTableLoaded_ && subjectLoaded_ && isPassTheme(currentTheme) &&
           isNormalMap(currentLevel);
}

int GameGlobal::getTurretCoinNums(int type, int levelIndex) const { return levelValue(turretCoin, type, levelIndex); }

int GameGlobal::getTurretAttackRange(int type, int levelIndex) const
{
    return levelValue(turretAttackRange, type, levelIndex);
}

float GameGlobal::getTurretHurt(int type, int levelIndex) const { return levelValue(turretHurt, type, levelIndex); }

float GameGlobal::getTurretAttackDelay(int type, int levelIndex) const
{
    return levelValue(turretAttackDelay, type, levelIndex);
}

// Returns a reference, so the empty name is a static that outlives the call. The range is checked
// before the number is cast to the enum.
const std::string& GameGlobal::getTurretName(int type) const
{
    static const std::string none;
    if (type < 0 || type >= kTurretTypeCount) return none;
    auto found = turretNames.find(static_cast<TurretType>(type));
    return found == turretNames.end() ? none : found->second;
}

// The lookups use operator[], so an unknown theme or map gains an empty list and the reference is
// valid either way. Callers get the stored list itself, and changes to it stay.
std::vector<TurretType>& GameGlobal::getCurrentTurretList() { return mapTurretLists[currentTheme][currentLevel]; }

std::vector<TurretType>& GameGlobal::getCurrentTurretList(int mapIndex)
{
    return mapTurretLists[currentTheme][mapIndex];
}

// The old table is dropped before reading, so after a failure no health from the previous level
// remains and the getters return 0.
bool GameGlobal::initEnemyHPandEnhance()
{
    enemyBaseHP.clear();
    enemyEnhanceRate.clear();
    enemyRecords_ = 0;
    enemyTableLoaded_ = false;

    // 64 bytes are enough: the fixed text takes 31 characters and two 32-bit integers at most 11
    // each, 54 with the terminator.
    char name[64];
    std::snprintf(name, sizeof name, "subject/subject%d/txt/enemyHP%d.txt", currentTheme, currentLevel);
    std::string text;
    std::string error;
    // Parsed into a local table and moved into the members only on success.
    EnemyHealthTable table;
    if (readAssetText(name, text, error) && DataFileParser::parseEnemyHealth(text, table, error)) {
        enemyBaseHP = std::move(table.baseHP);
        enemyEnhanceRate = std::move(table.enhanceRate);
        enemyRecords_ = table.records;
        enemyTableLoaded_ = true;
        return true;
    }
    platform::logWarning(std::string(name) + ": " + error + "; this level will not start");
    return false;
}

float GameGlobal::getBasedHPbyEnemyID(int kind) const
{
    if (kind < 0 || kind >= enemyRecords_) return 0.0f;
    auto found = enemyBaseHP.find(kind);
    return found == enemyBaseHP.end() ? 0.0f : found->second;
}

float GameGlobal::getEnhanceRatebyEnemyID(int kind, int index) const
{
    if (kind < 0 || kind >= enemyRecords_ || index < 0 || index >= DataFileParser::kEnhanceRatesPerKind) return 0.0f;
    auto found = enemyEnhanceRate.find(kind);
    if (found == enemyEnhanceRate.end() || index >= static_cast<int>(found->second.size())) return 0.0f;
    return found->second[static_cast<std::size_t>(index)];
}

// The key is theme then map. A pair without a hint gives 0, the same as a stored index of 0.
int GameGlobal::getNewPtIdx(const std::vector<int>& key) const
{
    auto found = newTurretHints.find(key);
    return found == newTurretHints.end() ? 0 : found->second;
}
