// Reads at most the cap and one byte more, so that a file that grows while it is read is still
// refused, and opens without blocking so that a pipe or a device in a file's place cannot stall
// the start.
#include "data/DataFileReader.h"

#include "platform/files/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

DataFileReader::Result DataFileReader::read(const std::string& name, std::string& text)
{
    if (name.empty()) return Result::missing;
    std::string path = name;
    if (name.front() != '/') {
        path = platform::FileUtils::getInstance().fullPathForFilename(name);
        if (path.empty()) return Result::missing;
    }

    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return errno == ENOENT ? Result::missing : Result::unreadable;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return Result::unreadable;
    if (info.st_size > static_cast<off_t>(kMaxFileBytes)) return Result::tooLarge;

    std::string buffer(kMaxFileBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = ::read(file.get(), buffer.data() + filled, buffer.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Result::unreadable;
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > kMaxFileBytes) return Result::tooLarge;
    buffer.resize(filled);
    text = std::move(buffer);
    return Result::read;
}

std::string DataFileReader::describe(Result result)
{
    switch (result) {
    case Result::read: return "it was read";
    case Result::missing: return "the file is missing";
    case Result::tooLarge: return "it is larger than " + std::to_string(kMaxFileBytes / 1024) + " KB";
    case Result::unreadable: break;
    }
    return "it cannot be read";
}
