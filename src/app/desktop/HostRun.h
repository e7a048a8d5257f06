// Running the game from the host's command line.
#pragma once

#include <string>
#include <vector>

namespace host {

// Returns the process exit status: 0 on success, 1 when the game could not run, 2 for bad arguments.
int runHost(const std::vector<std::string>& arguments, const std::string& programPath);

}  // namespace host
