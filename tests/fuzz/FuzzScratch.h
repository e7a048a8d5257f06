// A scratch folder for one fuzzing process: the readers under test take files, so each input is
// written there first. It is made under TMPDIR; libFuzzer ends a run without unwinding, so
// `./test --fuzz` points TMPDIR into build-fuzz/ and removes the folder afterwards.
#pragma once

#include "support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzsupport {

inline std::filesystem::path scratchFolder()
{
    static const testsupport::TempFolder folder{"fuzz"};
    return folder.path();
}

inline std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = scratchFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

}  // namespace fuzzsupport
