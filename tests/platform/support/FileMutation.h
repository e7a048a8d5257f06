// Damaging good files the ways real files break, for tests of the readers.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace testsupport {

std::string readFile(const std::filesystem::path& path);
// One damage: flipped bytes, a cut, a repeated or a lost stretch.
std::string mutate(const std::string& original, std::mt19937& random);

// A scratch folder of the test's own, removed again when the test ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& purpose);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
