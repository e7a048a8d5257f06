// The autoplayer's worker processes: each battle (or campaign) of --all and --campaign is this
// program run again, its report read from its standard output.
#pragma once

#include <string>

namespace autoplay {

// `text` as one word of a POSIX shell command.
std::string shellQuoted(const std::string& text);
// Everything `command` wrote to its standard output ("" when it could not run).
std::string commandOutput(const std::string& command);

}  // namespace autoplay
