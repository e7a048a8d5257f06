// The one game-state object: the static data tables, the current theme and map, and the player's
// progression with its four save files.
#pragma once

#include "data/DataFileParser.h"
#include "data/TurretType.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class GameGlobal {
public:
    // Medal grades: 0 none, 1 copper, 2 silver, 3 gold.
    static constexpr int kBestMedal = 3;

    // The game's instance, built on first use with the build's save-file key.
    static GameGlobal& sharedGlobal();

    // Reads every table from the asset root and the saves from the writable directory of the
    // platform's FileUtils. Tests build their own with any key; the game uses sharedGlobal().
    explicit GameGlobal(char saveFileKey);
    // Writes the progression files once more.
    ~GameGlobal();
    GameGlobal(const GameGlobal&) = delete;
    GameGlobal& operator=(const GameGlobal&) = delete;

    // Asset names pass through here before they reach the platform; unchanged on this platform.
    static std::string crossPlatformString(const std::string& path);
    void checkDir();
    const std::string& getWritablePath() const { return writablePath; }

    // Called with the new theme whenever it changes, so that the theme's animations load. The
    // animation catalog sits above this layer and installs itself here.
    void setThemeChangedHandler(std::function<void(int theme)> handler);

    int getCurrentTheme() const { return currentTheme; }
    int getCurrentLevel() const { return currentLevel; }
    void setCurrentTheme(int theme);
    void setCurrentLevel(int level);
    void resetCurrentLevel() { currentLevel = 1; }
    bool isSpeedable() const { return speedable; }
    void setSpeedable(bool on) { speedable = on; }
    int getTileColumns() const { return tileColumns; }
    int getTileRows() const { return tileRows; }

    // Data that a battle needs. false when a data file under the asset root was missing or
    // malformed (one warning named it): the level must refuse to start.
    bool areStaticTablesLoaded() const { return staticTablesLoaded_; }
    bool isEnemyTableLoaded() const { return enemyTableLoaded_; }
    bool isCurrentLevelPlayable() const;

    int getTurretCoinNums(int type, int levelIndex) const;
    int getTurretAttackRange(int type, int levelIndex) const;
    float getTurretHurt(int type, int levelIndex) const;
    float getTurretAttackDelay(int type, int levelIndex) const;
    // "gourd", "clover", ...; "" for a type outside 0..17.
    const std::string& getTurretName(int type) const;
    const std::map<TurretType, std::string>& getTurretNames() const { return turretNames; }

    std::vector<TurretType>& getCurrentTurretList();
    std::vector<TurretType>& getCurrentTurretList(int mapIndex);

    // Reloads the enemy table of the current theme and level; false (tables empty) when its file
    // is missing or malformed.
    bool initEnemyHPandEnhance();
    float getBasedHPbyEnemyID(int kind) const;
    float getEnhanceRatebyEnemyID(int kind, int index) const;

    int getNewPtIdx(const std::vector<int>& key) const;

    // Progression.
    int getTotalSubject() const;
    int getCurrentThemeLevelNums() const;
    int getCurrentThemeLevelNums(int theme) const;
    bool isPassLevel(int map) const;
    bool isMapOpen(int theme, int map) const;  // isPassLevel of any theme, which must be open itself
    bool isNormalMap(int map) const;
    bool isPassTheme(int theme) const;
    int getLastPassMapIdx(int theme) const;
    int getCollectionMaps(int theme) const;
    int getMedalByMapIdx(int map) const;
    // The medal grades won on all maps of `theme`, added up (a gold medal counts 3).
    int getMedalSum(int theme) const;
    int getHarvestByMapIdx(int map) const;
    int getCollectItemNums(int item) const;
    int getCollectItemCount() const { return static_cast<int>(collectItemNums.size()); }
    int getCollectTypeByItemIdx(int slot) const;
    // The number of the last shop sale the item counts hold (0 before the first), written with
    // them, so that a sale recorded in the store but not yet in the item file can be told apart.
    int getItemSaleSerial() const { return itemSaleSerial_; }
    void setItemSaleSerial(int serial) { itemSaleSerial_ = serial; }

    // Setters keep every value within what the save reader accepts (a grade 0..kBestMedal, a
    // count 0..DataFileParser::kMaxItemCount), so that a save is never refused for what the game
    // itself wrote.
    void setMedal(int grade);
    void setHarvest();
    void nextMap();
    // Opens the next collection map once its price has been paid; true when a map was opened.
    bool unlockCollectionLevel(int mapIndex);
    void setCollectItemNums(int item, int count);
    void checkDeblocking();
    void fillPassable();
    void initLastPassMap();
    void initCollectMap();
    void initCollectTypeAndNumsMap();

    // The player's progress (open maps, collection maps, harvest, medals) read again from the
    // writable folder, as after a change of data directory.
    void reloadProgress();
    // Starts the progress over: the open maps, medals and harvests go back to a new player's (the
    // asset defaults) and are written so. The collection items, the gold and the props stay: they
    // were earned or bought and are the shops' to count.
    void resetProgress();
    // Loading and saving of the four progression files (scrambled when the flag is true).
    void loadSubjectTxt(bool scrambled);
    void initCollectItemNums(bool scrambled);
    void initHarvest();
    void initMedal();
    bool saveSubjectTxt(bool scrambled);
    bool saveCollectItemNums(bool scrambled);
    bool saveHarvest();
    bool saveMedal();
    void saveAllData();

private:
    bool loadStaticTables();
    // The text of a data file under the asset root; false with the reason in `error`.
    bool readAssetText(const std::string& name, std::string& text, std::string& error) const;
    std::string savedCopyPath(const char* name) const;
    // A saved table must have the shape of its asset default and values within lowest..highest;
    // `extended` tables (harvest, medal) are first grown as extendThemeTable says.
    bool loadThemeTable(const char* name, bool scrambled, ThemeTable& table, int lowest, int highest, bool extended);
    void extendThemeTable(ThemeTable& table) const;
    bool writeSave(const char* name, const std::string& plain, bool scrambled);
    void unlockMap(int theme, int map);
    int themeLevelNums(int theme) const;

    // The members, in the order of the game's design.
    bool speedable = false;
    int currentTheme = 1;
    int currentLevel = 1;
    ThemeTable subjectMaps;
    std::map<int, int> collectionMaps;
    std::map<int, int> lastPassMap;
    std::map<int, bool> passableTheme;
    MapTurretLists mapTurretLists;
    TurretIntTable turretCoin;
    TurretFloatTable turretHurt;
    TurretIntTable turretAttackRange;
    TurretFloatTable turretAttackDelay;
    std::map<int, std::map<int, int>> collectTypes;
    std::vector<int> collectItemNums;
    std::map<int, float> enemyBaseHP;
    std::map<int, std::vector<float>> enemyEnhanceRate;
    ThemeTable harvest;
    ThemeTable medal;
    std::string writablePath;
    NewTurretHints newTurretHints;
    int tileColumns = 14;
    int tileRows = 8;
    std::map<TurretType, std::string> turretNames;

    char saveFileKey_;
    int enemyRecords_ = 0;
    int itemSaleSerial_ = 0;
    bool staticTablesLoaded_ = false;
    bool enemyTableLoaded_ = false;
    // A table that could be read neither from its save nor from its asset default is never
    // written back, so a broken install cannot overwrite a good save with an empty one.
    bool subjectLoaded_ = false;
    bool itemsLoaded_ = false;
    bool harvestLoaded_ = false;
    bool medalLoaded_ = false;
    std::function<void(int)> themeChanged_;
};
