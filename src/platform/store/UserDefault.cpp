// The key-value store on SQLite: one table of text values, prepared statements only, writes
// batched in a transaction that flush() commits with a full sync.
#include "platform/store/UserDefault.h"

#include "platform/base/Log.h"
#include "platform/files/DurableWrites.h"
#include "platform/files/FileUtils.h"

#include <sqlite3.h>
#include <unistd.h>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr const char* kFileName = "userdefault.sqlite";

// Another process may hold the file for a moment (a backup tool, a second connection committing);
// that is worth waiting for before giving up on the file for this run.
std::chrono::milliseconds& lockWait()
{
    static std::chrono::milliseconds wait{10000};
    return wait;
}

std::unique_ptr<UserDefault>& instanceSlot()
{
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

template <typename Number>
std::optional<Number> parseInteger(const std::string& text)
{
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> parseDouble(const std::string& text)
{
    // Same strictness as the integers: strtod alone would skip leading blanks.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    char* stop = nullptr;
    double value = std::strtod(text.c_str(), &stop);
    if (stop != text.c_str() + text.size()) return std::nullopt;
    return value;
}

std::string formatNumber(const char* format, double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

struct UserDefault::Database {
    sqlite3* handle = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    bool inTransaction = false;
    bool failedQuickCheck = false;

    ~Database()
    {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_close(handle);
    }

    std::string lastError() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }

    bool exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool prepare(const char* sql, sqlite3_stmt** statement)
    {
        return sqlite3_prepare_v2(handle, sql, -1, statement, nullptr) == SQLITE_OK;
    }

    // Damage that does not stop the file from opening (a truncated file, torn pages) shows here.
    // A check that cannot run (the file is busy) is no verdict; only an answer other than "ok" is.
    bool passesQuickCheck()
    {
        sqlite3_stmt* check = nullptr;
        if (!prepare("PRAGMA quick_check", &check)) return false;
        int step = sqlite3_step(check);
        bool healthy = false;
        if (step == SQLITE_ROW) {
            const unsigned char* verdict = sqlite3_column_text(check, 0);
            healthy = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
            failedQuickCheck = !healthy;
        }
        sqlite3_finalize(check);
        return healthy;
    }
};

UserDefault& UserDefault::getInstance()
{
    std::unique_ptr<UserDefault>& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault(FileUtils::getInstance().getWritablePath() + kFileName));
    return *slot;
}

void UserDefault::resetInstance() { instanceSlot().reset(); }

UserDefault::UserDefault(std::string path) : path_(std::move(path))
{
    OpenOutcome outcome = open();
    if (outcome == OpenOutcome::OPENED) return;
    std::string reason = db_ ? db_->lastError() : "out of memory";
    db_.reset();
    if (outcome == OpenOutcome::DAMAGED) {
        const std::string aside = setDamagedFileAside();
        logWarning(path_ + " is damaged (" + reason + "); kept as " + aside + ", starting a fresh store");
        if (open() == OpenOutcome::OPENED) return;
        reason = db_ ? db_->lastError() : "out of memory";
        db_.reset();
    }
    // Locked by someone else for longer than we wait, or not openable at all: the file may well be
    // healthy, so it stays exactly as it is for the next start, and this run keeps its settings in
    // memory until it quits.
    logWarning("cannot open the store " + path_ + " (" + reason + "); settings of this run will not be kept");
    path_ = ":memory:";
    open();
}

UserDefault::~UserDefault() { flush(); }

void UserDefault::setLockWait(std::chrono::milliseconds wait) { lockWait() = wait; }

UserDefault::OpenOutcome UserDefault::open()
{
    db_ = std::make_unique<Database>();
    auto outcome = [this](bool succeeded) {
        if (succeeded) return OpenOutcome::OPENED;
        // Only the database's own verdict on its bytes counts as damage; busy, locked, missing
        // permissions, I/O errors and the like say nothing about the file's content.
        int code = db_->handle ? sqlite3_errcode(db_->handle) & 0xff : SQLITE_NOMEM;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || db_->failedQuickCheck) return OpenOutcome::DAMAGED;
        return OpenOutcome::UNAVAILABLE;
    };
    if (sqlite3_open_v2(path_.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return outcome(false);
    }
    sqlite3_busy_timeout(db_->handle, static_cast<int>(lockWait().count()));
    return outcome(db_->exec("PRAGMA journal_mode=DELETE") && db_->passesQuickCheck() &&
                   db_->exec("PRAGMA synchronous=FULL") &&
                   db_->exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)") &&
                   db_->prepare("SELECT value FROM kv WHERE key = ?1", &db_->select) &&
                   db_->prepare("INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", &db_->upsert) &&
                   db_->prepare("DELETE FROM kv WHERE key = ?1", &db_->remove));
}

std::string UserDefault::setDamagedFileAside()
{
    // An earlier damaged copy is never replaced: ".bad", then ".bad2", ".bad3", ...
    std::string aside = path_ + ".bad";
    for (int number = 2; ::access(aside.c_str(), F_OK) == 0 || ::access((aside + "-journal").c_str(), F_OK) == 0;
         ++number)
        aside = path_ + ".bad" + std::to_string(number);
    std::rename(path_.c_str(), aside.c_str());
    // A journal left beside the damaged file must never be played into the fresh one.
    std::rename((path_ + "-journal").c_str(), (aside + "-journal").c_str());
    std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
    ::unlink((path_ + "-shm").c_str());
    return aside;
}

std::optional<std::string> UserDefault::readValue(const std::string& key)
{
    if (!db_ || !db_->select) return std::nullopt;
    sqlite3_stmt* select = db_->select;
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> value;
    if (sqlite3_step(select) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(select, 0);
        int size = sqlite3_column_bytes(select, 0);
        value.emplace(text ? reinterpret_cast<const char*>(text) : "", static_cast<std::size_t>(size));
    }
    sqlite3_reset(select);
    sqlite3_clear_bindings(select);
    return value;
}

void UserDefault::writeValue(const std::string& key, const std::string& value)
{
    if (!db_ || !db_->upsert) return;
    if (!db_->inTransaction) {
        if (!db_->exec("BEGIN")) {
            logWarning("cannot write to the store " + path_ + ": " + db_->lastError());
            return;
        }
        db_->inTransaction = true;
    }
    sqlite3_stmt* upsert = db_->upsert;
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(upsert) != SQLITE_DONE) {
        logWarning("cannot store the value of " + key + " in " + path_ + ": " + db_->lastError());
    }
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
}

void UserDefault::deleteValueForKey(const std::string& key)
{
    if (!db_ || !db_->remove) return;
    if (!db_->inTransaction && db_->exec("BEGIN")) db_->inTransaction = true;
    sqlite3_stmt* remove = db_->remove;
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(remove);
    sqlite3_reset(remove);
    sqlite3_clear_bindings(remove);
}

void UserDefault::flush()
{
    if (!db_ || !db_->inTransaction) return;
    db_->inTransaction = false;
    if (!db_->exec("COMMIT")) {
        logWarning("cannot save the store " + path_ + ": " + db_->lastError());
        db_->exec("ROLLBACK");
        return;
    }
    notifyDurableWrite();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    std::optional<std::string> value = readValue(key);
    return value ? *value : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue)
{
    std::optional<std::string> value = readValue(key);
    std::optional<int> number = value ? parseInteger<int>(*value) : std::nullopt;
    return number.value_or(defaultValue);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue)
{
    std::optional<std::string> value = readValue(key);
    if (!value) return defaultValue;
    if (*value == "1" || *value == "true") return true;
    if (*value == "0" || *value == "false") return false;
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue)
{
    std::optional<std::string> value = readValue(key);
    std::optional<double> number = value ? parseDouble(*value) : std::nullopt;
    return number ? static_cast<float>(*number) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue)
{
    std::optional<std::string> value = readValue(key);
    std::optional<double> number = value ? parseDouble(*value) : std::nullopt;
    return number.value_or(defaultValue);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { writeValue(key, value); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { writeValue(key, std::to_string(value)); }

void UserDefault::setBoolForKey(const std::string& key, bool value) { writeValue(key, value ? "1" : "0"); }

void UserDefault::setFloatForKey(const std::string& key, float value)
{
    writeValue(key, formatNumber("%.9g", static_cast<double>(value)));
}

void UserDefault::setDoubleForKey(const std::string& key, double value)
{
    writeValue(key, formatNumber("%.17g", value));
}

}  // namespace platform
