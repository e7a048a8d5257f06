// The data directory's lock: flock on "vantrobel.lock", with the holder's process id inside for
// the message a second start shows.
#include "platform/files/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

DataDirectoryLock::~DataDirectoryLock() { release(); }

DataDirectoryLock::Outcome DataDirectoryLock::acquire(const std::string& directory)
{
    release();
    path_ = directory;
    if (!path_.empty() && path_.back() != '/') path_.push_back('/');
    path_ += kFileName;
    error_.clear();

    // Opening an existing file changes nothing in it; only the holder writes.
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return Outcome::UNAVAILABLE;
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) return Outcome::HELD;
        error_ = std::strerror(reason);
        return Outcome::UNAVAILABLE;
    }
    fd_ = fd;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.data(), pid.size(), 0);
    return Outcome::ACQUIRED;
}

void DataDirectoryLock::release()
{
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

long DataDirectoryLock::holderProcessId() const
{
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[24] = {};
    ssize_t size = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    if (size <= 0) return 0;
    return std::strtol(text, nullptr, 10);
}

}  // namespace platform
