// The data directory of an autoplayed battle: a new folder under the system's temporary folder,
// removed with everything in it when the program ends. A player that was killed cannot remove its
// own; the next one to start removes those of players that are no longer running.
#pragma once

#include <string>

namespace autoplay {

// The folder's path, or "" with the reason.
std::string makeScratchFolder(std::string& error);

// The process whose scratch folder `name` (a file name, not a path) is, or 0 when it names none.
long scratchFolderOwner(const std::string& name);
// Removes the scratch folders in `temp` of processes that have ended.
void removeScratchFoldersOfEndedPlayers(const std::string& temp);

}  // namespace autoplay
