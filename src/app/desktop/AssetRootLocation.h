// Where the desktop game finds its asset root when no --assets is given: beside the program in a build
// tree, or in the share folder of the prefix the program was installed into.
#pragma once

#include <string>
#include <vector>

namespace host {

// The asset roots a program in `programFolder` may read, in the order they are tried: "assets" beside it
// (the build tree), then the installed root reached from the prefix's bin folder.
std::vector<std::string> assetRootCandidates(const std::string& programFolder);

// The folder of a program started as `programPath` (argv[0]): a path with a slash is taken from the
// current folder, a bare name is looked up in `searchPath` (PATH's folders, separated by ':') as the
// shell found it. Empty when it cannot be found.
std::string programFolderFromPath(const std::string& programPath, const std::string& searchPath);

// The folder of the running program: the system's own record of it where there is one, else argv[0].
std::string runningProgramFolder(const std::string& programPath);

// The first candidate of `programFolder` that is a folder; the first candidate when none is, so that the
// warning about a missing asset root names the place a build would put it.
std::string assetRootFor(const std::string& programFolder);

// The asset root of the running program started as `programPath`.
std::string locateAssetRoot(const std::string& programPath);

}  // namespace host
