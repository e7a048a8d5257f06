// The key-value store on SQLite: one table of text values, prepared statements only, writes
// batched in a transaction that flush() commits with a full sync.
#include "platform/store/UserDefault.h"

#include "platform/base/Log.h"
#include "platform/files/DurableWrites.h"
#include "platform/files/FileUtils.h"

#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "userdefault.sqlite";

// Another process may hold the file for a moment (a backup tool, a second connection committing);
// that is worth waiting for before giving up on the file for this run.
std::chrono::milliseconds& lockWait()
{
    static std::chrono::milliseconds wait{10000};
    return wait;
}

unsigned long long& openedStores()
{
    static unsigned long long count = 0;
    return count;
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
    // What the database's own check, or the checksum of the values, found wrong; empty when nothing.
    std::string damage;
    // Set when a damaged index was rebuilt on opening, for the one line that says so.
    std::string repairedDamage;

    ~Database()
    {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_close(handle);
    }

    std::string lastError() const
    {
        if (!damage.empty()) return damage;
        return handle ? sqlite3_errmsg(handle) : "out of memory";
    }

    bool exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool prepare(const char* sql, sqlite3_stmt** statement)
    {
        return sqlite3_prepare_v2(handle, sql, -1, statement, nullptr) == SQLITE_OK;
    }

    // The first line of SQLite's full check ("ok" when healthy), which also compares every index
    // with its table; nothing when the check cannot run (the file is busy), which is no verdict.
    std::optional<std::string> integrityVerdict()
    {
        sqlite3_stmt* check = nullptr;
        if (!prepare("PRAGMA integrity_check(1)", &check)) return std::nullopt;
        std::optional<std::string> verdict;
        if (sqlite3_step(check) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(check, 0);
            verdict = text ? reinterpret_cast<const char*>(text) : "no verdict";
            // SQLite's report may run over several lines; the message about it is one.
            for (char& c : *verdict)
                if (c == '\n' || c == '\r') c = ' ';
        }
        sqlite3_finalize(check);
        return verdict;
    }

    bool hasTable(const char* name)
    {
        sqlite3_stmt* find = nullptr;
        if (!prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", &find)) return false;
        sqlite3_bind_text(find, 1, name, -1, SQLITE_STATIC);
        const bool found = sqlite3_step(find) == SQLITE_ROW;
        sqlite3_finalize(find);
        return found;
    }

    // CRC-32 of every key and value, in key order, read from the table itself and not through its
    // index; nothing when the values cannot be read.
    std::optional<std::uint32_t> checksumOfValues()
    {
        sqlite3_stmt* rows = nullptr;
        if (!prepare("SELECT key, value FROM kv NOT INDEXED ORDER BY key", &rows)) return std::nullopt;
        uLong crc = crc32(0L, Z_NULL, 0);
        auto add = [&crc](const void* bytes, int size) {
            const std::uint32_t length = static_cast<std::uint32_t>(size);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(&length), sizeof length);
            if (size > 0) crc = crc32(crc, static_cast<const Bytef*>(bytes), static_cast<uInt>(size));
        };
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
            for (int column = 0; column < 2; ++column) {
                const void* text = sqlite3_column_text(rows, column);
                add(text, sqlite3_column_bytes(rows, column));
            }
        }
        sqlite3_finalize(rows);
        if (step != SQLITE_DONE) return std::nullopt;
        return static_cast<std::uint32_t>(crc);
    }

    std::optional<std::uint32_t> storedChecksum()
    {
        sqlite3_stmt* read = nullptr;
        if (!prepare("SELECT crc FROM kv_check", &read)) return std::nullopt;
        std::optional<std::uint32_t> crc;
        if (sqlite3_step(read) == SQLITE_ROW) crc = static_cast<std::uint32_t>(sqlite3_column_int64(read, 0));
        // A second row is no check of ours.
        if (crc && sqlite3_step(read) != SQLITE_DONE) crc.reset();
        sqlite3_finalize(read);
        return crc;
    }

    // Inside the open transaction, just before it commits.
    bool storeChecksum()
    {
        const std::optional<std::uint32_t> crc = checksumOfValues();
        if (!crc || !exec("CREATE TABLE IF NOT EXISTS kv_check (crc INTEGER NOT NULL)") ||
            !exec("DELETE FROM kv_check"))
            return false;
        sqlite3_stmt* write = nullptr;
        if (!prepare("INSERT INTO kv_check (crc) VALUES (?1)", &write)) return false;
        sqlite3_bind_int64(write, 1, static_cast<sqlite3_int64>(*crc));
        const bool stored = sqlite3_step(write) == SQLITE_DONE;
        sqlite3_finalize(write);
        return stored;
    }

    // A store written before the checksum existed has none and is taken as it is; one that has a
    // checksum must match it. Values without their table, or a checksum without its values, are
    // damage as well (a damaged schema lets SQLite find neither).
    bool valuesMatchTheirChecksum()
    {
        const bool hasValues = hasTable("kv");
        const bool hasCheck = hasTable("kv_check");
        if (!hasCheck) return true;
        const std::optional<std::uint32_t> stored = storedChecksum();
        const std::optional<std::uint32_t> actual = hasValues ? checksumOfValues() : std::nullopt;
        if (stored && actual && *stored == *actual) return true;
        damage = !hasValues ? "its values are missing"
                 : !stored  ? "its checksum is missing"
                            : "its values do not match their checksum";
        return false;
    }
};

UserDefault& UserDefault::getInstance()
{
    std::unique_ptr<UserDefault>& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault(FileUtils::getInstance().getWritablePath() + kFileName));
    return *slot;
}

void UserDefault::resetInstance()
{
    instanceSlot().reset();
    // Closing counts too: the next store may be another folder's, opened only at its first use.
    ++openedStores();
}

unsigned long long UserDefault::generation() { return openedStores(); }

UserDefault::UserDefault(std::string path) : path_(std::move(path))
{
    ++openedStores();
    OpenOutcome outcome = open();
    if (outcome == OpenOutcome::OPENED) {
        if (!db_->repairedDamage.empty()) logWarning(path_ + " was damaged (" + db_->repairedDamage + ")");
        return;
    }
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
    std::error_code ignored;
    // SQLite takes an empty file for a new database; but a store is never left empty once made,
    // so an empty one lost its values.
    if (path_ != ":memory:" && fs::is_regular_file(path_, ignored) && fs::file_size(path_, ignored) == 0) {
        db_->damage = "the file is empty";
        return OpenOutcome::DAMAGED;
    }
    auto outcome = [this](bool succeeded) {
        if (succeeded) return OpenOutcome::OPENED;
        // Only the database's own verdict on its bytes counts as damage; busy, locked, missing
        // permissions, I/O errors and the like say nothing about the file's content.
        int code = db_->handle ? sqlite3_errcode(db_->handle) & 0xff : SQLITE_NOMEM;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || !db_->damage.empty()) return OpenOutcome::DAMAGED;
        return OpenOutcome::UNAVAILABLE;
    };
    if (sqlite3_open_v2(path_.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return outcome(false);
    }
    sqlite3_busy_timeout(db_->handle, static_cast<int>(lockWait().count()));
    if (!db_->exec("PRAGMA journal_mode=DELETE")) return outcome(false);
    std::optional<std::string> verdict = db_->integrityVerdict();
    if (!verdict) return outcome(false);
    if (*verdict != "ok") {
        // An index is made from its table, so a damaged one can be made again; a copy of the file
        // as it was is kept. Whatever else is wrong stays wrong after that, and is damage.
        const std::string found = *verdict;
        const std::string copy = keepCopyOfDamagedFile();
        verdict = db_->exec("REINDEX") ? db_->integrityVerdict() : std::nullopt;
        if (!verdict || *verdict != "ok") {
            // The file itself is set aside; one copy of a damaged store is enough.
            if (!copy.empty()) fs::remove(copy, ignored);
            db_->damage = found;
            return OpenOutcome::DAMAGED;
        }
        db_->repairedDamage = found + "; its index was rebuilt from its values" +
                              (copy.empty() ? std::string() : ", the damaged file is kept as " + copy);
    }
    if (!db_->valuesMatchTheirChecksum()) return OpenOutcome::DAMAGED;
    if (!db_->exec("PRAGMA synchronous=FULL")) return outcome(false);
    // A new store, or one from before the checksum, gets its tables and its checksum in one
    // commit: a store is never seen with a checksum table but no checksum. One from before that
    // cannot be written now (a read-only file) is read as it is, and checked from its next commit.
    if (!db_->hasTable("kv_check")) {
        const bool made =
            db_->exec("BEGIN") &&
            db_->exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)") &&
            db_->storeChecksum() && db_->exec("COMMIT");
        if (!made) {
            db_->exec("ROLLBACK");
            if (!db_->hasTable("kv")) return outcome(false);
        }
    }
    return outcome(db_->prepare("SELECT value FROM kv WHERE key = ?1", &db_->select) &&
                   db_->prepare("INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", &db_->upsert) &&
                   db_->prepare("DELETE FROM kv WHERE key = ?1", &db_->remove));
}

std::string UserDefault::freeAsideName() const
{
    // An earlier damaged copy is never replaced: ".bad", then ".bad2", ".bad3", ...
    std::string aside = path_ + ".bad";
    for (int number = 2; ::access(aside.c_str(), F_OK) == 0 || ::access((aside + "-journal").c_str(), F_OK) == 0;
         ++number)
        aside = path_ + ".bad" + std::to_string(number);
    return aside;
}

std::string UserDefault::keepCopyOfDamagedFile()
{
    const std::string aside = freeAsideName();
    std::error_code error;
    fs::copy_file(path_, aside, fs::copy_options::none, error);
    return error ? std::string() : aside;
}

std::string UserDefault::setDamagedFileAside()
{
    const std::string aside = freeAsideName();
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

bool UserDefault::beginWrite()
{
    if (!db_ || !db_->upsert || !db_->remove) {
        writeFailed_ = true;
        return false;
    }
    if (db_->inTransaction) return true;
    if (!db_->exec("BEGIN")) {
        logWarning("cannot write to the store " + path_ + ": " + db_->lastError());
        writeFailed_ = true;
        return false;
    }
    db_->inTransaction = true;
    return true;
}

void UserDefault::writeValue(const std::string& key, const std::string& value)
{
    if (!beginWrite()) return;
    sqlite3_stmt* upsert = db_->upsert;
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(upsert) != SQLITE_DONE) {
        logWarning("cannot store the value of " + key + " in " + path_ + ": " + db_->lastError());
        writeFailed_ = true;
    }
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
}

void UserDefault::deleteValueForKey(const std::string& key)
{
    if (!beginWrite()) return;
    sqlite3_stmt* remove = db_->remove;
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(remove) != SQLITE_DONE) writeFailed_ = true;
    sqlite3_reset(remove);
    sqlite3_clear_bindings(remove);
}

bool UserDefault::flush()
{
    const bool failed = writeFailed_;
    writeFailed_ = false;
    if (!db_ || !db_->inTransaction) return !failed;
    db_->inTransaction = false;
    // Half of what was asked for is never committed: the writes of one flush stand together.
    if (failed || !db_->storeChecksum() || !db_->exec("COMMIT")) {
        if (!failed) logWarning("cannot save the store " + path_ + ": " + db_->lastError());
        db_->exec("ROLLBACK");
        return false;
    }
    notifyDurableWrite();
    return true;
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
