// One game per data directory: a lock on a file in the writable directory, held for the life of
// the process, so that two games never save over each other's progress.
#pragma once

#include <string>

namespace platform {

class DataDirectoryLock {
public:
    enum class Outcome {
        ACQUIRED,     // this process is the one game on the directory
        HELD,         // another live process holds it
        UNAVAILABLE,  // the lock file cannot be made (a read-only folder, say); see error()
    };

    DataDirectoryLock() = default;
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // Tries once, without waiting. The kernel drops the lock when its process ends, however it
    // ends, so a game that crashed never blocks the next start. Nothing in `directory` is written
    // unless the lock is acquired.
    Outcome acquire(const std::string& directory);
    void release();
    bool isHeld() const { return fd_ >= 0; }

    // The lock file's path, and after UNAVAILABLE the reason in a few words.
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    // The process id the holder wrote into the file, or 0 when it cannot be read.
    long holderProcessId() const;

    static constexpr const char* kFileName = "vantrobel.lock";

private:
    int fd_ = -1;
    std::string path_;
    std::string error_;
};

}  // namespace platform
