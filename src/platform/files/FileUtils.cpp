// File access for the game: asset lookup, whole-file reads, and writes that survive a crash.
#include "platform/files/FileUtils.h"

#include "platform/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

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
    if (dataHome && dataHome[0] == '/') return withTrailingSlash(dataHome) + "vantrobel/";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return withTrailingSlash(home) + ".local/share/vantrobel/";
    return absoluteDir(".") + "vantrobel/";
}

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

template <typename Buffer>
std::optional<Buffer> readWholeFile(const std::string& path)
{
    if (path.empty()) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    Buffer buffer;
    char chunk[16384];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        buffer.insert(buffer.end(), chunk, chunk + count);
    }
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

void FileUtils::setAssetRoot(const std::string& dir) { assetRoot_ = absoluteDir(dir); }

void FileUtils::addSearchPath(const std::string& dir)
{
    std::string absolute = absoluteDir(dir);
    if (!absolute.empty()) searchPaths_.push_back(absolute);
}

void FileUtils::clearSearchPaths() { searchPaths_.clear(); }

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string();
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

std::string FileUtils::getWritablePath()
{
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    std::error_code error;
    fs::create_directories(writablePath_, error);
    if (error) logWarning("cannot create the writable directory " + writablePath_ + ": " + error.message());
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = absoluteDir(dir); }

std::string FileUtils::resolveWritable(const std::string& path)
{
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

    // The temporary file sits in the same folder so that the rename cannot cross file systems.
    std::string temporary = withTrailingSlash(folder) + "." + targetPath.filename().string() + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        logWarning("cannot write " + target + ": " + std::strerror(errno));
        return false;
    }

    const char* failedStep = nullptr;
    if (::fchmod(fd, 0644) != 0) failedStep = "fchmod";
    if (!failedStep && !writeAll(fd, bytes.data(), bytes.size())) failedStep = "write";
    if (!failedStep && ::fsync(fd) != 0) failedStep = "fsync";
    int savedErrno = errno;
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
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    removeStaleTemporaries(targetPath);
    return true;
}

void FileUtils::removeStaleTemporaries(const std::filesystem::path& target)
{
    // A write that was killed before its rename leaves ".NAME.XXXXXX" behind. Once NAME has been
    // written whole again, such leftovers are of no use to anyone; the game is the only writer.
    const std::string prefix = "." + target.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            entry.is_regular_file(error))
            fs::remove(entry.path(), error);
    }
}

}  // namespace platform
