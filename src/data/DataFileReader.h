// Whole-file reads of the game's data tables and save files, refused above a size cap so that a
// huge (or endless) file costs nothing at start.
#pragma once

#include "platform/files/FileUtils.h"

#include <cstddef>
#include <string>

class DataFileReader {
public:
    // Generous: the largest data file the game ships is a few kilobytes.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    using Result = platform::FileUtils::CappedRead;

    // `name` is an asset name, looked up under the asset root and search paths, or an absolute
    // path. Only a regular file of at most kMaxFileBytes is read; `text` is set only then.
    static Result read(const std::string& name, std::string& text);
    // Why a read failed, for a one-line message: "the file is missing", ...
    static std::string describe(Result result);
};
