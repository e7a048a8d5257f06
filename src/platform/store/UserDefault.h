// The small persistent key-value store (settings, gold, prop counts), kept in an SQLite database
// "userdefault.sqlite" in the writable directory. Every commit also stores a checksum of all the
// values, so that damage SQLite's own check cannot see (a changed byte inside a value) is found
// when the store is opened.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class UserDefault {
public:
    // Opens the store of the current writable directory on first use.
    static UserDefault& getInstance();
    // Flushes and closes the store; the next getInstance() opens the one of the writable
    // directory at that moment (tests, or the host after --data-dir).
    static void resetInstance();

    // How long opening or writing waits for a store that another process holds locked; after
    // that the run keeps its settings in memory and leaves the file as it is. Default 10 s.
    static void setLockWait(std::chrono::milliseconds wait);

    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // A missing value, or one that does not read as the asked type, gives the default.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);

    // Writes are gathered in one transaction until flush(), which commits them to disk together.
    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void deleteValueForKey(const std::string& key);
    // true when every write since the last flush is on disk; false when one of them failed, and
    // then none of them stands.
    bool flush();

    // Changes each time a store is opened or closed, so that a cache of its values can tell it is stale.
    static unsigned long long generation();

    const std::string& databasePath() const { return path_; }

private:
    struct Database;
    explicit UserDefault(std::string path);

    std::optional<std::string> readValue(const std::string& key);
    void writeValue(const std::string& key, const std::string& value);
    // Opens the transaction of the writes until the next flush; false (and noted) when it cannot.
    bool beginWrite();
    enum class OpenOutcome { OPENED, DAMAGED, UNAVAILABLE };
    OpenOutcome open();
    // Returns the name the damaged file now has.
    std::string setDamagedFileAside();
    // A copy of the damaged file under the next free ".bad" name, kept before it is repaired.
    std::string keepCopyOfDamagedFile();
    std::string freeAsideName() const;

    std::string path_;
    std::unique_ptr<Database> db_;
    // A write since the last flush that did not reach the transaction.
    bool writeFailed_ = false;
};

}  // namespace platform
