// Where the game's files live: the read-only asset root with its search paths, and the writable
// directory for saves, with whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileUtils {
public:
    static FileUtils& getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Relative names are looked up under the asset root first, then under each search path in
    // the order they were added. So an asset root that holds only some files lays them over the
    // search paths file by file (the host's --assets with the built root as its search path);
    // names found inside a file (a map's tileset) are relative names too and follow the same order.
    void setAssetRoot(const std::string& dir);
    const std::string& getAssetRoot() const { return assetRoot_; }
    void addSearchPath(const std::string& dir);
    void clearSearchPaths();
    // Changes whenever the asset root or the search paths do, so that what a name resolved to can
    // be remembered until then.
    std::uint64_t lookupGeneration() const { return lookupGeneration_; }

    // The absolute path of an existing regular file, or "" when there is none. Absolute names
    // pass through when the file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    std::optional<std::string> getStringFromFile(const std::string& name) const;
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& name) const;

    // A whole regular file of at most `maxBytes`, for files from outside whose size nothing
    // vouches for: it is opened without blocking (a pipe or a device in a file's place cannot
    // stall the game) and never read much past the cap, even while it grows. `text` is set only
    // when the result is `read`.
    enum class CappedRead { read, missing, tooLarge, unreadable };
    CappedRead readFileCapped(const std::string& name, std::size_t maxBytes, std::string& text) const;

    // The writable directory, always with a trailing "/", created when first asked for.
    // Default: $XDG_DATA_HOME/vantrobel/, else ~/.local/share/vantrobel/.
    std::string getWritablePath();
    void setWritablePath(const std::string& dir);

    // Both writes are atomic: a reader (or the next start after a crash) sees either the old file
    // or the complete new one. A relative path is taken inside the writable directory. On failure
    // the old file is untouched, one warning names the file, and the result is false.
    bool writeStringToFile(std::string_view text, const std::string& path);
    bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
    bool writeFileAtomically(const std::string& path, std::string_view bytes);

private:
    FileUtils() = default;
    std::string resolveWritable(const std::string& path);
    static void removeStaleTemporaries(const std::filesystem::path& target);
    // Whether `name` is the temporary of an interrupted write of `targetName` whose writer is
    // certainly gone: named with the id of a process that no longer runs, or, in the older naming
    // without an id, untouched for over a minute.
    static bool isDeadTemporary(const std::string& name, const std::string& targetName,
                                std::filesystem::file_time_type modified, std::filesystem::file_time_type now);

    std::string assetRoot_;
    std::uint64_t lookupGeneration_ = 0;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace platform
