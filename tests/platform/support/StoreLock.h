// A second connection to a store's file that holds it locked, as another process would, so that
// the store under test can neither read nor write it until the lock is released.
#pragma once

#include <sqlite3.h>

#include <string>

namespace testsupport {

class StoreLock {
public:
    explicit StoreLock(const std::string& path)
    {
        sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        locked_ = sqlite3_exec(handle_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreLock()
    {
        release();
        sqlite3_close(handle_);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool isLocked() const { return locked_; }
    void release()
    {
        if (locked_) sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        locked_ = false;
    }

private:
    sqlite3* handle_ = nullptr;
    bool locked_ = false;
};

}  // namespace testsupport
