// The data directory of an autoplayed battle: a new folder under the system's temporary folder,
// removed with everything in it when the program ends.
#pragma once

#include <string>

namespace autoplay {

// The folder's path, or "" with the reason.
std::string makeScratchFolder(std::string& error);

}  // namespace autoplay
