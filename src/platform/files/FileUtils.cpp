// File access for the game: asset lookup, whole-file reads, and writes that survive a crash.
#include "platform/files/FileUtils.h"

#include "platform/base/Log.h"
#include "platform/files/DurableWrites.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {

// An empty name stays empty, since adding the slash would turn "not set" into the root of the file
// system.
std::string withTrailingSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// Normalises by text alone, without resolving links: with /game as the current directory,
// "data/../assets" becomes "/game/assets/". If the current directory cannot be determined, the
// name is kept as given.
std::string absoluteDir(const std::string& dir)
{
    if (dir.empty()) return {};
    std::error_code error;
    fs::path absolute = fs::absolute(dir, error);
    return withTrailingSlash(error ? dir : absolute.lexically_normal().string());
}

bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string defaultWritablePath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and the choice falls through to HOME, then to the
    // current directory.
    if (dataHome && dataHome[0] == '/') return withTrailingSlash(dataHome) + "vantrobel/";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return withTrailingSlash(home) + ".local/share/vantrobel/";
    return absoluteDir(".") + "vantrobel/";
}

// `write` may take fewer bytes than offered: if 4096 of 10000 are accepted, the loop goes on with
// the remaining 5904. A call interrupted by a signal before it wrote anything is simply repeated.
// On false, part of the data may already be in the file.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Closes its descriptor on every way out of a function; a negative value means the open failed and
// there is nothing to close. Copying is barred because two owners would close the same number
// twice.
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

template <typename Buffer>
std::optional<Buffer> readWholeFile(const std::string& path)
{
    // A failed lookup arrives here as an empty path. An empty file is different: it gives an empty
    // buffer, not `nullopt`.
    if (path.empty()) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    Buffer buffer;
    char chunk[16384];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        buffer.insert(buffer.end(), chunk, chunk + count);
    }
    // `fread` returns 0 both at the end and on an error, so the stream is asked which it was,
    // before `fclose` makes it unusable. A partial read is never handed out.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return buffer;
}

}  // namespace

FileUtils& FileUtils::getInstance()
{
    static FileUtils instance;
    return instance;
}

void FileUtils::setAssetRoot(const std::string& dir)
{
    assetRoot_ = absoluteDir(dir);
    // `ResolvedPaths` compares this number with the one it last saw and drops its remembered paths
    // when they differ, so every change to the lookup order has to raise it.
    ++lookupGeneration_;
}

void FileUtils::addSearchPath(const std::string& dir)
{
    std::string absolute = absoluteDir(dir);
    if (!absolute.empty()) searchPaths_.push_back(absolute);
    ++lookupGeneration_;
}

void FileUtils::clearSearchPaths()
{
    searchPaths_.clear();
    ++lookupGeneration_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) return {};
    // An absolute name is checked as it stands and never searched for under the root or the search
    // paths.
    if (name.front() == '/') return isRegularFile(name) ? name : std::string();
    // Plain concatenation works because `absoluteDir` left a trailing slash on each folder.
    if (!assetRoot_.empty() && isRegularFile(assetRoot_ + name)) return assetRoot_ + name;
    for (const std::string& dir : searchPaths_) {
        if (isRegularFile(dir + name)) return dir + name;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const
{
    return readWholeFile<std::string>(fullPathForFilename(name));
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& name) const
{
    return readWholeFile<std::vector<std::uint8_t>>(fullPathForFilename(name));
}

FileUtils::CappedRead FileUtils::readFileCapped(const std::string& name, std::size_t maxBytes, std::string& text) const
{
    if (name.empty()) return CappedRead::missing;
    std::string path = name;
    if (name.front() != '/') {
        path = fullPathForFilename(name);
        if (path.empty()) return CappedRead::missing;
    }

    // The descriptor is opened before the file is examined, so the type and size checked below
    // belong to the very file that is read, even if the name is replaced meanwhile.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return errno == ENOENT ? CappedRead::missing : CappedRead::unreadable;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return CappedRead::unreadable;
    if (info.st_size > static_cast<off_t>(maxBytes)) return CappedRead::tooLarge;

    // The one byte beyond the cap tells a full file from one that grew after the size check. With
    // a cap of 1000, a file of exactly 1000 bytes ends with 1000 filled and is accepted, while one
    // that has grown fills 1001 and is refused.
    std::string buffer(maxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = ::read(file.get(), buffer.data() + filled, buffer.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return CappedRead::unreadable;
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > maxBytes) return CappedRead::tooLarge;
    buffer.resize(filled);
    text = std::move(buffer);
    return CappedRead::read;
}

// The default is worked out once and kept, but the folder is created again on each call in case it
// has gone. A failure only warns: the path is still returned, and a later write reports its own
// error.
std::string FileUtils::getWritablePath()
{
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    std::error_code error;
    fs::create_directories(writablePath_, error);
    if (error) logWarning("cannot create the writable directory " + writablePath_ + ": " + error.message());
    return writablePath_;
}

// An empty `dir` clears the setting, so the next `getWritablePath` goes back to the default. A
// relative one is fixed against the current directory now.
void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = absoluteDir(dir); }

std::string FileUtils::resolveWritable(const std::string& path)
{
    // An absolute path bypasses the writable directory, so its folder is not created here and must
    // already exist.
    if (!path.empty() && path.front() == '/') return path;
    return getWritablePath() + path;
}

bool FileUtils::writeStringToFile(std::string_view text, const std::string& path)
{
    return writeFileAtomically(path, text);
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view bytes)
{
    return writeFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool FileUtils::writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const std::string target = resolveWritable(path);
    const fs::path targetPath(target);
    std::string folder = targetPath.parent_path().string();
    if (folder.empty()) folder = "/";

    // The temporary file sits in the same folder so that the rename cannot cross file systems; its
    // name carries the writer's process id, so that a later sweep can tell a dead write from a live one.
    std::string temporary =
        withTrailingSlash(folder) + "." + targetPath.filename().string() + "." + std::to_string(::getpid()) + ".XXXXXX";
    // `mkstemp` replaces the X's in the string itself, so from here on `temporary` holds the real
    // name that the rename and the clean-up need.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        logWarning("cannot write " + target + ": " + std::strerror(errno));
        return false;
    }

    // Names the first step that failed; each later step runs only while this is null, apart from
    // the close.
    const char* failedStep = nullptr;
    // `mkstemp` creates the file readable by its owner alone, and the rename would carry that mode
    // over to the target.
    if (::fchmod(fd, 0644) != 0) failedStep = "fchmod";
    if (!failedStep && !writeAll(fd, bytes.data(), bytes.size())) failedStep = "write";
    // The contents must reach the disk before the rename does, or a crash could leave the final
    // name on an incomplete file.
    if (!failedStep && ::fsync(fd) != 0) failedStep = "fsync";
    // Saved at once, because the close and the unlink below may overwrite `errno` before the
    // warning is composed.
    int savedErrno = errno;
    // The descriptor is closed whatever happened before, but a close error is reported only when
    // no earlier step failed.
    if (::close(fd) != 0 && !failedStep) {
        failedStep = "close";
        savedErrno = errno;
    }
    if (!failedStep && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failedStep = "rename";
        savedErrno = errno;
    }
    if (failedStep) {
        ::unlink(temporary.c_str());
        logWarning("cannot write " + target + " (" + failedStep + "): " + std::strerror(savedErrno));
        return false;
    }

    // The rename itself only lasts once the folder entry is on disk.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // From here on the new file is already in place, so trouble with syncing the folder does not
    // turn the result into a failure.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    removeStaleTemporaries(targetPath);
    notifyDurableWrite();
    return true;
}

// For the target "save.dat", ".save.dat.4321.Ab12Cd" splits into the prefix ".save.dat.", the
// middle "4321." and six random characters, so process 4321 is looked up. A name that does not fit
// the pattern exactly gives false, which keeps the file.
bool FileUtils::isDeadTemporary(const std::string& name, const std::string& targetName,
                                std::filesystem::file_time_type modified, std::filesystem::file_time_type now)
{
    // ".NAME.PID.XXXXXX" from this build, ".NAME.XXXXXX" from older ones.
    const std::string prefix = "." + targetName + ".";
    constexpr std::size_t kRandomPart = 6;
    // The length test also keeps the subtraction below from wrapping around.
    if (name.size() < prefix.size() + kRandomPart || name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - kRandomPart);
    if (middle.empty()) return now - modified > std::chrono::minutes(1);
    // Without the strict form, the target "a" would claim ".a.b.123.XXXXXX", which belongs to
    // "a.b"; its middle "b.123." fails the digit test.
    if (middle.size() < 2 || middle.back() != '.') return false;
    const std::string digits = middle.substr(0, middle.size() - 1);
    // Nine digits at most keep the number within the range of a 32-bit process id.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    const long pid = std::strtol(digits.c_str(), nullptr, 10);
    // Our own process may be writing it on another thread; any other live process may be too.
    if (pid <= 0 || pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only checks that the process exists. Just ESRCH counts as
    // gone: EPERM means it is running under another user, so its file stays.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void FileUtils::removeStaleTemporaries(const std::filesystem::path& target)
{
    // A write that was killed before its rename leaves its temporary behind. Only those whose
    // writer is certainly gone are swept: another game process may be writing the same file now.
    const std::string targetName = target.filename().string();
    const fs::file_time_type now = fs::file_time_type::clock::now();
    std::error_code error;
    // The sweep is best effort: a folder that cannot be listed ends it quietly, and the write that
    // called it still succeeds.
    for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
        if (!entry.is_regular_file(error)) continue;
        const fs::file_time_type modified = entry.last_write_time(error);
        if (error) continue;
        if (isDeadTemporary(entry.path().filename().string(), targetName, modified, now))
            fs::remove(entry.path(), error);
    }
}

}  // namespace platform
