// The scrambled key-value store: every value is written as decimal text, scrambled with the store
// key and kept as Base64 in the platform store. Gold and the two sound switches are cached.
#pragma once

#include "platform/base/Ref.h"

#include <functional>
#include <string>

namespace korvanel {

class TivUserDefaultManager : public platform::Ref {
public:
    // The instance, created on first use with the build's store key.
    static TivUserDefaultManager* sharedTivUserDefaultManager();
    // Creates the instance at start-up, before any other user.
    static void init();
    // Replaces the instance by one using `storeKey` (tests, tools). The cache is read anew.
    static void initWithKey(char storeKey);
    // Drops the instance; the next use creates a fresh one with the build's key.
    static void purgeSharedManager();

    char getStoreKey() const { return storeKey_; }

    // With `reload`, the cached value is first read again from the store.
    int getCurrentGold(bool reload);
    // Stores max(gold, 0) when it differs from the cached value.
    void setCurrentGold(int gold);
    void addCurrentGold(int delta);
    // true = sound effects muted ("key001"); the music switch is "key002".
    bool getSound(bool reload);
    void setSound(bool muted);
    bool getBGSound(bool reload);
    void setBGSound(bool muted);

    int getIntegerForKey(const std::string& name, int defaultValue);
    void setIntegerForKey(const std::string& name, int value);
    bool getBoolForKey(const std::string& name, bool defaultValue);
    void setBoolForKey(const std::string& name, bool value);
    float getFloatForKey(const std::string& name, float defaultValue);
    void setFloatForKey(const std::string& name, float value);
    double getDoubleForKey(const std::string& name, double defaultValue);
    void setDoubleForKey(const std::string& name, double value);
    std::string getStringForKey(const std::string& name, const std::string& defaultValue);
    void setStringForKey(const std::string& name, const std::string& value);
    void deleteValueForKey(const std::string& name);

    // The writes of one act of the player (gold and a prop, say) between these two reach the disk
    // together: commitTransaction() flushes them at once, and when that fails none of them stands
    // and every cache is put back as it was. They may nest; the outermost commits.
    static void beginTransaction();
    static bool commitTransaction();
    // Within a transaction: `undo` runs (the last registered first) if its commit fails, so that a
    // cache drops a value that never reached the disk. Outside one it is not kept.
    static void onRollback(std::function<void()> undo);

    // Changes whenever values cached from the store may no longer be what it holds: another
    // instance, or another store. Caches above this one compare it.
    static unsigned long long cacheGeneration();

    // The workers behind every accessor: format, scramble, store and flush; read, unscramble, parse.
    static void encryptAndSave(const std::string& value, char keyChar, const std::string& name);
    static void encryptAndSave(const char* value, char keyChar, const std::string& name);
    static void encryptAndSave(int value, char keyChar, const std::string& name);
    static void encryptAndSave(bool value, char keyChar, const std::string& name);
    static void encryptAndSave(float value, char keyChar, const std::string& name);
    static void encryptAndSave(double value, char keyChar, const std::string& name);
    static std::string decryptAndGetString(char keyChar, const std::string& name, const std::string& defaultValue);
    static int decryptAndGetInt(char keyChar, const std::string& name, int defaultValue);
    static bool decryptAndGetBool(char keyChar, const std::string& name, bool defaultValue);
    static float decryptAndGetFloat(char keyChar, const std::string& name, float defaultValue);
    static double decryptAndGetDouble(char keyChar, const std::string& name, double defaultValue);

    void loadSettingFromUserDefault();

    // Used by the factory behind the accessors; the game never builds one itself.
    TivUserDefaultManager() = default;
    bool init(char storeKey);

private:
    char storeKey_ = 0;
    bool soundMuted_ = false;
    bool musicMuted_ = false;
    int currentGold_ = 0;
};

}  // namespace korvanel
