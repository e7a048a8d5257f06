// What asset names resolve to, asked of the file system once per name: a battle asks for the same
// atlases and pictures many times a frame, and each of those asks must stay off the disk.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

class ResolvedPaths {
public:
    // The absolute, plain (lexically normal) path of the file the name resolves to now, or "" when
    // there is none. Forgotten when the asset root or the search paths change; a name without a
    // file is not remembered, since it may be there when next asked for.
    const std::string& find(const std::string& name);

private:
    std::unordered_map<std::string, std::string> paths_;
    std::uint64_t generation_ = 0;
};

}  // namespace platform
