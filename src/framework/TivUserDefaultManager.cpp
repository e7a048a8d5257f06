// Scrambled values over the platform store; the cache makes gold and the switches cheap to read.
#include "framework/TivUserDefaultManager.h"

#include "framework/TivUtility.h"
#include "platform/store/UserDefault.h"

#include "BuildKeys.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <vector>

namespace korvanel {

namespace {

// Keeps typed settings as scrambled text in the platform store, with gold and the two mute
// switches also held in memory. Typed writes become text and end in the string overload of
// encryptAndSave(); reads come back through decryptAndGetString() and are then parsed. A write is
// flushed right away, but inside a transaction the flush waits for the outermost commit. Setters
// of cached values register an undo before changing them, so that a failed commit can restore
// memory. The transaction count and the undo steps belong to the whole program, not to an
// instance.
const std::string kSoundKey = "key001";
const std::string kMusicKey = "key002";
const std::string kGoldKey = "key007";

// Open transactions; while there is one, writes wait for its commit instead of flushing each.
int openTransactions = 0;
// Holds the undo steps in the order they were registered; commitTransaction() empties it before it
// runs them.
std::vector<std::function<void()>>& rollbackSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}
// Counts the instances made.
unsigned long long instancesMade = 0;

platform::RefPtr<TivUserDefaultManager>& sharedSlot()
{
    static platform::RefPtr<TivUserDefaultManager> instance;
    return instance;
}

// Large or long fractions lose digits on the way to the store: 1234567.0 is written as
// "1.23457e+06" and reads back as 1234570.
template <typename Value>
std::string formatDecimal(Value value)
{
    std::ostringstream out;  // default formatting: six significant digits for floating point
    out << value;
    return out.str();
}

// Parsing stops where the value ends, so "12.5" read as an int gives 12. A missing entry, text
// that does not start with a number, or a number out of range, such as 99999999999 for an int,
// gives defaultValue. As a bool only 0 and 1 are accepted; a stored 7 gives the default.
template <typename Value>
Value parseDecimal(char keyChar, const std::string& name, Value defaultValue)
{
    std::istringstream in(TivUserDefaultManager::decryptAndGetString(keyChar, name, std::string()));
    Value value{};
    if (!(in >> value)) return defaultValue;
    return value;
}

// Gold is never below 0, also when the stored value says otherwise (edited or written by an
// older version).
int readGold(char storeKey) { return std::max(TivUserDefaultManager::decryptAndGetInt(storeKey, kGoldKey, 0), 0); }

}  // namespace

TivUserDefaultManager* TivUserDefaultManager::sharedTivUserDefaultManager()
{
    platform::RefPtr<TivUserDefaultManager>& slot = sharedSlot();
    if (!slot) slot = platform::makeAutoreleased<TivUserDefaultManager>(buildkeys::kStoreKey);
    return slot.get();
}

void TivUserDefaultManager::init() { sharedTivUserDefaultManager(); }

void TivUserDefaultManager::initWithKey(char storeKey)
{
    // The new instance fills its cache before it takes the slot. Pointers fetched earlier do not
    // follow the change, so callers must ask for the shared instance again.
    sharedSlot() = platform::makeAutoreleased<TivUserDefaultManager>(storeKey);
}

void TivUserDefaultManager::purgeSharedManager() { sharedSlot().reset(); }

bool TivUserDefaultManager::init(char storeKey)
{
    // The count is not lowered when an instance goes, so cacheGeneration() also changes after a
    // purge and a fresh start.
    ++instancesMade;
    storeKey_ = storeKey;
    loadSettingFromUserDefault();
    return true;
}

void TivUserDefaultManager::loadSettingFromUserDefault()
{
    soundMuted_ = decryptAndGetBool(storeKey_, kSoundKey, false);
    musicMuted_ = decryptAndGetBool(storeKey_, kMusicKey, false);
    currentGold_ = readGold(storeKey_);
}

int TivUserDefaultManager::getCurrentGold(bool reload)
{
    if (reload) currentGold_ = readGold(storeKey_);
    return currentGold_;
}

void TivUserDefaultManager::setCurrentGold(int gold)
{
    if (gold == currentGold_) return;
    // Registered before the assignment because it must capture the old value. It also captures
    // this, so the instance has to stay in place until the outermost commit.
    onRollback([this, before = currentGold_] { currentGold_ = before; });
    currentGold_ = std::max(gold, 0);
    encryptAndSave(currentGold_, storeKey_, kGoldKey);
}

void TivUserDefaultManager::addCurrentGold(int delta)
{
    // In 64 bits, so that a large reward cannot wrap the gold round to a negative number.
    const long long sum = static_cast<long long>(currentGold_) + delta;
    // With 2147483000 gold, adding 1000 gives 2147484000, which is held at INT_MAX, 2147483647. A
    // sum below zero passes through here and becomes 0 in setCurrentGold().
    setCurrentGold(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

bool TivUserDefaultManager::getSound(bool reload)
{
    if (reload) soundMuted_ = decryptAndGetBool(storeKey_, kSoundKey, false);
    return soundMuted_;
}

void TivUserDefaultManager::setSound(bool muted)
{
    // An unchanged switch causes no write, no flush and no undo step.
    if (muted == soundMuted_) return;
    onRollback([this, before = soundMuted_] { soundMuted_ = before; });
    soundMuted_ = muted;
    encryptAndSave(muted, storeKey_, kSoundKey);
}

bool TivUserDefaultManager::getBGSound(bool reload)
{
    if (reload) musicMuted_ = decryptAndGetBool(storeKey_, kMusicKey, false);
    return musicMuted_;
}

void TivUserDefaultManager::setBGSound(bool muted)
{
    if (muted == musicMuted_) return;
    onRollback([this, before = musicMuted_] { musicMuted_ = before; });
    musicMuted_ = muted;
    encryptAndSave(muted, storeKey_, kMusicKey);
}

int TivUserDefaultManager::getIntegerForKey(const std::string& name, int defaultValue)
{
    return decryptAndGetInt(storeKey_, name, defaultValue);
}

// Writes the store only. Under the key of a cached value, such as gold, the cache keeps its old
// number until a getter is called with reload.
void TivUserDefaultManager::setIntegerForKey(const std::string& name, int value)
{
    encryptAndSave(value, storeKey_, name);
}

bool TivUserDefaultManager::getBoolForKey(const std::string& name, bool defaultValue)
{
    return decryptAndGetBool(storeKey_, name, defaultValue);
}

void TivUserDefaultManager::setBoolForKey(const std::string& name, bool value)
{
    encryptAndSave(value, storeKey_, name);
}

float TivUserDefaultManager::getFloatForKey(const std::string& name, float defaultValue)
{
    return decryptAndGetFloat(storeKey_, name, defaultValue);
}

void TivUserDefaultManager::setFloatForKey(const std::string& name, float value)
{
    encryptAndSave(value, storeKey_, name);
}

double TivUserDefaultManager::getDoubleForKey(const std::string& name, double defaultValue)
{
    return decryptAndGetDouble(storeKey_, name, defaultValue);
}

void TivUserDefaultManager::setDoubleForKey(const std::string& name, double value)
{
    encryptAndSave(value, storeKey_, name);
}

std::string TivUserDefaultManager::getStringForKey(const std::string& name, const std::string& defaultValue)
{
    return decryptAndGetString(storeKey_, name, defaultValue);
}

void TivUserDefaultManager::setStringForKey(const std::string& name, const std::string& value)
{
    encryptAndSave(value, storeKey_, name);
}

// Like the setters by name, this leaves cached gold and switches as they are.
void TivUserDefaultManager::deleteValueForKey(const std::string& name)
{
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.deleteValueForKey(name);
    if (openTransactions == 0) store.flush();
}

void TivUserDefaultManager::beginTransaction()
{
    // Whatever an earlier write left unflushed is not part of this act.
    if (openTransactions++ == 0) platform::UserDefault::getInstance().flush();
}

bool TivUserDefaultManager::commitTransaction()
{
    // With two transactions open, the first commit lowers the count to 1 and returns true without
    // flushing; the second reaches 0 and flushes. True from an inner commit therefore does not yet
    // mean the values are on disk. A commit with nothing open also returns true.
    if (openTransactions == 0 || --openTransactions > 0) return true;
    std::vector<std::function<void()>> steps = std::move(rollbackSteps());
    // A moved-from vector has no guaranteed content, so it is cleared explicitly; a leftover step
    // would otherwise run in a later transaction.
    rollbackSteps().clear();
    if (platform::UserDefault::getInstance().flush()) return true;
    // Put back from memory, not read from the store: a store that refused the commit may refuse
    // the reads as well.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) (*step)();
    return false;
}

void TivUserDefaultManager::onRollback(std::function<void()> undo)
{
    if (openTransactions > 0) rollbackSteps().push_back(std::move(undo));
}

unsigned long long TivUserDefaultManager::cacheGeneration()
{
    // Both counts stay far below 2^32 in any run.
    return (platform::UserDefault::generation() << 32) + instancesMade;
}

void TivUserDefaultManager::encryptAndSave(const std::string& value, char keyChar, const std::string& name)
{
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setStringForKey(name, TivUtility::simpleEncrypt(value, keyChar));
    // Inside a transaction the entry is already set at this point; only the flush is left to the
    // commit.
    if (openTransactions == 0) store.flush();
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and ranks above building a std::string. A null pointer is stored as empty
// text.
void TivUserDefaultManager::encryptAndSave(const char* value, char keyChar, const std::string& name)
{
    encryptAndSave(std::string(value ? value : ""), keyChar, name);
}

void TivUserDefaultManager::encryptAndSave(int value, char keyChar, const std::string& name)
{
    encryptAndSave(std::to_string(value), keyChar, name);
}

void TivUserDefaultManager::encryptAndSave(bool value, char keyChar, const std::string& name)
{
    encryptAndSave(std::string(value ? "1" : "0"), keyChar, name);
}

void TivUserDefaultManager::encryptAndSave(float value, char keyChar, const std::string& name)
{
    encryptAndSave(formatDecimal(value), keyChar, name);
}

void TivUserDefaultManager::encryptAndSave(double value, char keyChar, const std::string& name)
{
    encryptAndSave(formatDecimal(value), keyChar, name);
}

// keyChar must be the key the value was written with, since the entry does not record it.
std::string TivUserDefaultManager::decryptAndGetString(char keyChar, const std::string& name,
                                                       const std::string& defaultValue)
{
    std::string stored = platform::UserDefault::getInstance().getStringForKey(name, std::string());
    // The default is handed back as given, without unscrambling, so callers pass it in plain form.
    if (stored.empty()) return defaultValue;
    return TivUtility::simpleDecrypt(stored, keyChar);
}

int TivUserDefaultManager::decryptAndGetInt(char keyChar, const std::string& name, int defaultValue)
{
    return parseDecimal<int>(keyChar, name, defaultValue);
}

bool TivUserDefaultManager::decryptAndGetBool(char keyChar, const std::string& name, bool defaultValue)
{
    return parseDecimal<bool>(keyChar, name, defaultValue);
}

float TivUserDefaultManager::decryptAndGetFloat(char keyChar, const std::string& name, float defaultValue)
{
    return parseDecimal<float>(keyChar, name, defaultValue);
}

double TivUserDefaultManager::decryptAndGetDouble(char keyChar, const std::string& name, double defaultValue)
{
    return parseDecimal<double>(keyChar, name, defaultValue);
}

}  // namespace korvanel
