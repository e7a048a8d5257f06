// The check line that ends every saved copy of the progression: "check XXXXXXXX", the CRC-32 of
// everything before it in hexadecimal, so that a changed byte is found when the save is read.
// Saves from before the check have no such line and are read as they are.
#pragma once

#include <string>
#include <string_view>

namespace savechecksum {

// `body` followed by its check line.
std::string withCheckLine(std::string body);

enum class Verdict {
    MATCHES,  // the check line is there and fits the body
    ABSENT,   // no check line: a save from before the check
    DIFFERS,  // the check line is there and the body does not fit it
};
// `body` is the text before the check line (the whole text when there is none).
Verdict verify(std::string_view text, std::string_view& body);

}  // namespace savechecksum
